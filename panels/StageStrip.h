#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The process-stage strip of the detail screens: a row of boxes, one per stage of the
// process, painted from the stage letters of the record's status ("A" done green, "L"
// current orange, "E" ahead red), with the status text (and, on some screens, the position
// text) under it. Members differ in their boxes, the letter each box is painted from, their
// caption rows, where the rows sit and which labels carry the status and the position.
namespace stagestrip {

// Colours, as the desktop runtime numbers them.
constexpr qint64 kDrawn = 8421631;    // light red, every box before it is painted
constexpr qint64 kAhead = 255;        // "E"
constexpr qint64 kDone = 0xC000;      // "A"
constexpr qint64 kCurrent = 33023;    // "L"

struct Box {
    QString name;
    int left, width;   // twips
    int position;      // letter 1 to 18 of the pattern; 0: keeps the colour it is drawn with
    qint64 drawn = kDrawn;
    bool resetAhead = false;   // painted "ahead" before every status, whatever the letters say
};

struct Member {
    QList<Box> boxes;
    QStringList groups;      // caption row over the boxes, one per group of boxes
    QList<int> groupBoxes;   // how many boxes each group caption spans
    QStringList steps;       // caption row under the groups, one per box from the first
    // Rows, in twips within the frame.
    int groupTop = 240, groupHeight = 240;
    int stepTop = 480;
    int boxTop = 720, boxHeight = 255;
    int statusTop = 1020;
    // The status row: the caption "SPK", the status text (the 55-character type rule), the
    // position text when the member shows it (at most 40 characters, the 20-character rule)
    // and the screen's own status-code label, placed at the row's end when the member names it.
    QString statusLabel = QStringLiteral("LBLSTATUS");
    QString positionLabel = QStringLiteral("LBLSTATUSPARADO");
    QString codeLabel;
    // Where the letters come from: a status's pattern, its letters first and its position
    // text after them; empty: the process-stage letters (OBTER_POSICAO_STATUS).
    std::function<QString(int)> letters;
    int letterCount = 18;
    int positionLongAt = 20;       // a position text longer than this takes the smaller type
    bool paintsWithoutStatus = true;   // false: no status empties the texts and paints nothing more
    // The boxes' own captions (centred, bold), one per box from the first; empty: none.
    QStringList boxTexts;
};

// The RMX query's strip: ten boxes, the eight of the expedition stages painted from
// letters 11 to 18; status in LBLSTATUS, position text in LBLSTATUSPARADO.
const Member& rmxQuery();
// The service-order detail viewer's strip: the eighteen stages, status in LBLSTATUSVANTORIS
// with LBLSPK at its right, no position text.
const Member& orderDetail();
// The entry sheet's and the technical report's: the viewer's eighteen stages, with the
// position text in LBLSTATUSPARADO.
const Member& entrySheet();
const Member& technicalReport();
// The party detail's status lights: eight boxes painted from the registration status's
// situation pattern (OBTER_SITUACAO_CADASTRO), all but the marketing light red first; the
// catalogue text in LBLSTATUSVANTORIS, the situation text in LBLSTATUSPARADO.
const Member& partyStatus();

// The own CT-e viewer's lights: five boxes painted from letters 13 and 15 to 18, each with its
// caption in it; status in LBLSTATUSVANTORIS, position text in LBLSTATUSPARADO.
const Member& cteOwn();

// Lays the member's boxes, caption rows and status row out on the frame, every box in its
// drawn colour. The code label, when the member names one, must already be a child of the frame.
void build(QWidget* frame, const Member& m);

// Paints the boxes from the status's letters and shows its position text; sizes the status
// text's type to its length. A status that is not known (none) paints every box red and
// shows no position text.
void MOSTRAR_STATUS(QWidget* frame, const Member& m, std::optional<int> spk);

} // namespace stagestrip
