#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ui { class Form; }

// The number search of a record screen that finds its own record: the steps of its procedure
// from the documentation, the document's origin, the number box with its prompt per step, and
// Enter confirming that the document exists before the record is read. The screen reads the
// record the search confirmed (the key its lookup gives), never another of the same number.
namespace viewer {

struct SearchStep {
    QString text;            // the step's text in CMBSEL
    QString prompt;          // LBLMOSTRAOS under the step; empty: left as it is
    bool focus = false;      // the number box takes the focus
    bool unavailable = false;   // said not to be available (the panel stays open)
    bool freeText = false;   // any key passes into the box
};

struct NumberSearch {
    QStringList origins;     // CMBOPCAO in "INFORMAR", the first preset
    QStringList originIssuer;   // LBLIDF_EM a user's pick of each origin writes
    QString direction;
    // The record's key of the document of that origin, direction and number (the first by
    // key), or none; nothing is said. The screen's area hands it.
    std::function<std::optional<qint64>(const QString& origin, const QString& direction, qint32 number)> find;
    QString pke;             // the step whose prompt moves the box first in the Tab order
    QString pkePrompt;
    QList<SearchStep> steps;
    QString unavailable;     // said under an unavailable step
    QString help;            // LBLAJUDA in "INICIAR"
    QString emptyNumber;     // CONSISTE on an empty box
    QString notFound;        // a number that names no document of the origin
    QString frameCaption;    // FRAPESQUISA
    QString promptCaption;   // LBLMOSTRAOS as designed
    // The origin and direction an opening by another screen reads its key under (a direction
    // naming neither side takes both).
    QString openerOrigin, openerDirection;
    // Lays the list out in "INICIAR" (the screen's collection list).
    std::function<void(ui::Form*)> layoutList;

    const SearchStep* step(const QString& text) const;
};

// The key to keep of one typed key (0: dropped): digits, Backspace and the label's "P" pass,
// "," and "." never; any other key only under a free-text step. Enter is the screen's own.
int searchKey(const NumberSearch& s, const QString& stepText, int key);
// The typed number as the lookup takes it: a whole number of 32 bits, else none.
std::optional<qint32> searchNumber(const QString& typed);
// The key the search's lookup gives for that origin, typed number and direction, or none. A
// number beyond 32 bits reaches no lookup.
std::optional<qint64> confirmedDocument(const NumberSearch& s, const QString& origin, const QString& typed, const QString& direction);

} // namespace viewer
