#pragma once
#include <QList>
#include <QString>

#include <optional>

namespace ui { class Label; class TextBox; }

// The key box of the viewers: one text box for the key and one label naming its kind. A
// viewer lists the kinds it takes; each kind says which keys it lets in, what Enter on an
// empty box asks, what leaving the box completes and what a key that finds nothing says.
// A paste arrives as typed keys, so it passes the same filter.
namespace viewer {

struct KeyKind {
    QString code;            // the lookup's name of the kind ("OS", "CTRLI", "SERIE", "SERIAL", "52S")
    QString label;           // what the kind label shows
    qint64 colour = 0;       // the kind label's background (BGR); 0 leaves it
    bool freeText = false;   // letters and signs pass ("," and "." never do); else digits only
    bool labelLetter = false;   // the internal control label's "P" passes (once per Backspace where counted)
    bool completesLabel = false;   // leaving the box turns digits into the whole internal control label
    bool refusesLetterAlone = false;   // Enter on the label's letter alone is refused
    bool keepsKeyOnChoice = false;     // choosing the kind leaves the typed key in the box
    QString emptyMessage;    // Enter on an empty box; empty: nothing said
    QString notFound;        // a key that names nothing, where the screen says it itself
};

// The service-order kinds, as the service viewers take them.
const QList<KeyKind>& serviceOrderKinds();
// The kind of that code or label among the service-order kinds; nullptr when none.
const KeyKind* serviceOrderKind(const QString& codeOrLabel);

// The key to keep of one typed key under the kind (0: dropped). `typedP` counts the label's
// letter where the screen counts it.
int filterKey(const KeyKind& kind, int key, int* typedP = nullptr);
// Enter: why nothing is looked up (the message to say, empty for none), or nothing when the
// key goes on to the lookup.
std::optional<QString> enterStop(const KeyKind& kind, const QString& typed);
// The key as leaving the box leaves it.
QString leftKey(const KeyKind& kind, const QString& typed);

// A viewer's key box over its own box and kind label.
class KeyBox {
public:
    KeyBox(ui::TextBox* box, ui::Label* kindLabel, QList<KeyKind> kinds, bool countsLetter);

    // The kind the label shows (the first kind when it shows none of them).
    const KeyKind& kind() const;
    // Shows the kind on the label, and the box; empties the box unless the kind keeps it.
    void choose(const QString& code, bool focus);
    // One typed key: returns the key to keep, 0 to drop it; Enter is the screen's own.
    int keyPress(int key);
    // Enter: true when the key goes no further to the lookup (the kind's message, if any, said).
    bool enterStops() const;
    // Leaving the box completes the key.
    void leave();
    // The count of the label's letter starts again (a new key).
    void restart() { m_typedP = 0; }

private:
    ui::TextBox* m_box;
    ui::Label* m_label;
    QList<KeyKind> m_kinds;
    bool m_countsLetter;
    int m_typedP = 0;
};

} // namespace viewer
