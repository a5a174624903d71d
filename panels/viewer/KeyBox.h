#pragma once
#include "forms/Frame.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

namespace ui { class ComboBox; class Label; class TextBox; }

// The key box of the viewers: one text box for the key and one label naming its kind. A
// viewer lists the kinds it takes; each kind says which keys it lets in, what Enter on an
// empty box asks, what leaving the box completes and what a key that finds nothing says.
// A paste arrives as typed keys, so it passes the same filter.
namespace viewer {

struct KeyKind {
    QString code;            // the lookup's name of the kind
    QString label;           // what the kind label shows
    qint64 colour = 0;       // the kind label's background (BGR); 0 leaves it
    bool freeText = false;   // letters and signs pass ("," and "." never do); else digits only
    QString freeSigns;       // where set, free text is letters and these signs only
    bool labelLetter = false;   // the internal control label's "P" passes (once per Backspace where counted)
    bool completesLabel = false;   // leaving the box turns digits into the whole internal control label
    bool refusesLetterAlone = false;   // Enter on the label's letter alone is refused
    bool keepsKeyOnChoice = false;     // choosing the kind leaves the typed key in the box
    QString emptyMessage;    // Enter on an empty box; empty: nothing said
    QString notFound;        // a key that names nothing, where the screen says it itself
    QString prompt;          // what the screen's help line asks under the kind (each screen words its own)
    // The rules of the area whose key it is: which typed keys it keeps (the label's letter
    // counted in `typedP`), why Enter looks nothing up (by the kind's label), and the key
    // leaving the box completes. A kind without them keeps every key and stops on nothing.
    std::function<int(int key, bool freeText, int* typedP)> keeps;
    std::function<std::optional<QString>(const QString& label, const QString& typed, bool refusesLetterAlone)> stops;
    std::function<QString(const QString& typed)> completes;
};

// The kind of that code or label in the list; nullptr when none.
const KeyKind* kindIn(const QList<KeyKind>& kinds, const QString& codeOrLabel);

// The key to keep of one typed key under the kind (0: dropped). `typedP` counts the label's
// letter where the screen counts it.
int filterKey(const KeyKind& kind, int key, int* typedP = nullptr);
// Enter: why nothing is looked up (the message to say, empty for none), or nothing when the
// key goes on to the lookup.
std::optional<QString> enterStop(const KeyKind& kind, const QString& typed);
// The key as leaving the box leaves it.
QString leftKey(const KeyKind& kind, const QString& typed);
// One option of the key frame that picks a kind: its name (naming, where the screen gives it,
// the member the option fills), caption and place across the frame.
struct KeyOption {
    FormFrame::Name name;
    const char* caption;
    int left, width;   // twips
    const char* kind = nullptr;   // the kind it picks, where the screen's key search wires it
    // When picking it moves the focus to the key box; Begun: in every state but "INICIAR".
    enum class Focus { Always, Never, Begun } focus = Focus::Always;
    const char* listed = nullptr;   // the lookup option's item (CMBOPCAO) that picks it, where the screen lists one
};
// A viewer's key frame as rows of the frame's control list: the frame `box` inside `parent` (at
// the left, under the step list), the kind options in a row, the kind label, and the key box
// TXTNUMERO, as long as the longest key column (the serial). Each name that names a member of
// the screen fills it when the list is set.
QList<FormFrame::Control> keyFrame(const FormFrame::Name& box, const QString& parent, int width, const FormFrame::Name& kindLabel,
                                   const QString& kindCaption, const QList<KeyOption>& options);
// The same frame, with its caption, laid out at the end of its parent's column (a page of the
// screen's tabs): the options across its first row, the kind label under the first and the key
// box beside it, taking what the row leaves.
QList<FormFrame::Control> keyFrameInColumn(const FormFrame::Name& box, const QString& parent, const QString& caption,
                                           const FormFrame::Name& kindLabel, const QString& kindCaption, const QList<KeyOption>& options);

// A viewer's key box over its own box and kind label.
class KeyBox {
public:
    KeyBox(ui::TextBox* box, ui::Label* kindLabel, QList<KeyKind> kinds, bool countsLetter);

    // The kind the label shows (the first kind when it shows none of them).
    const KeyKind& kind() const;
    // The kind the typed keys pass under: the option box's where the screen has one (the first
    // kind when it names none of them), else the label's.
    const KeyKind& filterKind() const;
    // Shows the kind on the label (caption and colour) and nothing else; nullptr when not listed.
    const KeyKind* mark(const QString& code);
    // Shows the kind on the label, and the box; empties the box unless the kind keeps it.
    const KeyKind* choose(const QString& code, bool focus);
    // A screen whose lookup option names the kind: the typed keys follow the option, which may
    // name a kind the label never shows (a key typed for a lookup of its own).
    void setOptionBox(ui::ComboBox* option) { m_option = option; }
    const QList<KeyKind>& kinds() const { return m_kinds; }
    // One typed key: returns the key to keep, 0 to drop it; Enter is the screen's own.
    int keyPress(int key);
    // Enter: true when the key goes no further to the lookup (the kind's message, if any, said).
    bool enterStops() const;
    // One key in the box's KeyPress: filtered, or on Enter (taken from the box) the lookup runs
    // unless the kind stops it.
    void press(int& key, const std::function<void()>& lookUp);
    // Leaving the box completes the key.
    void leave();
    // The count of the label's letter starts again (a new key).
    void restart() { *counter() = 0; }
    // The letter counted in the screen's own counter, where the screen keeps one.
    void countLettersIn(int* counter) {
        m_counter = counter;
        m_countsLetter = true;
    }

private:
    ui::TextBox* m_box;
    ui::Label* m_label;
    ui::ComboBox* m_option = nullptr;
    QList<KeyKind> m_kinds;
    int* counter() { return m_counter ? m_counter : &m_typedP; }
    bool m_countsLetter;
    int m_typedP = 0;
    int* m_counter = nullptr;
};

} // namespace viewer
