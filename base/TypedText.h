#pragma once
// What a person types into a field: a text of one line (a name, a phone) or of many (a message,
// an observation). The boxes judge a paste here and the writers what they store, so a box never
// keeps what its writer would refuse, and no stored text carries into a grid, a printed sheet or
// another module's file a character its reader takes for something else.
#include <QList>
#include <QString>
#include <QStringView>

namespace typed {

enum class Lines { One, Many };

// What a character is to a typed text.
enum class Kind {
    Text,
    Tab,
    LineBreak,    // LF, and the CR of a CR LF
    OtherBreak,   // a CR alone, NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR: breaks a line where LF does not
    Invisible,    // a format or default-ignorable character (a zero-width space, a soft hyphen, a
                  // direction mark, U+FEFF): shows nothing, so a name holding one looks like another
    Control,      // any other control character (NUL, BEL, ESC, DEL, ...)
    Direction,    // a bidirectional embedding, override or isolate: reorders the text around it
    Half,         // a surrogate without its pair: no character, stored as "?"
};

// Whether a character is one a text of one line cannot hold because it shows nothing (Invisible
// above), wherever it stands, by ICU's character properties. Inside an emoji sequence a text
// keeps the ones that make it one picture (a "family", a flag): a joiner between two emoji shown
// as emoji (a copyright sign or a check mark shown as text joins nothing), a presentation
// selector after a character that takes one, the tags of a flag, whole.
bool isInvisible(char32_t c);

// The first character a text of `lines` cannot hold: where it is (-1: none) and what. A text of
// one line holds no invisible character but the joiners of an emoji sequence; a text of many
// lines holds them all, and no CR but the one of a CR LF.
struct Flaw {
    qsizetype at = -1;
    Kind kind = Kind::Text;
    char32_t code = 0;
    explicit operator bool() const { return at >= 0; }
};
Flaw firstFlaw(QStringView text, Lines lines);

// The characters a column counts (code points: a pair of surrogates is one).
qsizetype characters(QStringView text);

// A pasted text as a box of `lines` takes it. A box of one line makes a tab and a line break
// inside the text a space and drops those at its end; a box of many lines keeps tabs and line
// breaks, and makes a break of another kind (a CR alone among them) a line break. What no typed text holds is dropped
// and listed, each as it was met.
struct Paste {
    QString kept;
    QList<char32_t> dropped;
};
Paste pasted(QStringView text, Lines lines);

// Dropped characters as a message names them: "U+0007 U+202E".
QString named(const QList<char32_t>& codes);

} // namespace typed
