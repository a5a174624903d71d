#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The process-stage strip of the detail screens: a row of boxes, one per stage of the
// process, painted from the stage letters of the record's status ("A" done green, "L"
// current orange, "E" ahead red), with the status text and the position text under it.
// Members differ in their boxes, the letter each box is painted from and their captions.
namespace stagestrip {

struct Box {
    QString name;
    int left, width;   // twips
    int position;      // letter 1 to 18 of the pattern; 0: keeps the colour it is drawn with
};

struct Member {
    QList<Box> boxes;
    QStringList groups;   // caption row over the boxes, one per group of boxes
    QList<int> groupBoxes;   // how many boxes each group caption spans
    QStringList steps;    // caption row under the groups, one per box from the first
};

// The RMX query's strip: ten boxes, the eight of the expedition stages painted from
// letters 11 to 18.
const Member& rmxQuery();

// Colours, as the desktop runtime numbers them.
constexpr qint64 kDrawn = 8421631;    // light red, every box before it is painted
constexpr qint64 kAhead = 255;        // "E"
constexpr qint64 kDone = 0xC000;      // "A"
constexpr qint64 kCurrent = 33023;    // "L"

// Lays the member's boxes, caption rows and status line (caption "SPK", LBLSTATUS and
// LBLSTATUSPARADO) out on the frame, every box light red.
void build(QWidget* frame, const Member& m);

// Paints the boxes from the status's letters and shows its position text (at most 40
// characters) in LBLSTATUSPARADO; sizes LBLSTATUS's type to its text. A status that is not
// known (none) paints every box red and shows no position text.
void MOSTRAR_STATUS(QWidget* frame, const Member& m, std::optional<int> spk);

} // namespace stagestrip
