#pragma once
// What the protocol steps that write share: the checks of the values a screen hands them (keys,
// codes, texts within their column), the refusal that rolls a step back with the reason the
// screen shows, the step's connection and the unit of work a step runs as.
#include "db/Connection.h"
#include "db/UnitOfWork.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace stepwrite {

// A step that cannot go on: the action rolls back and the screen shows why. `moved`: another
// workstation changed the record since it was read, so the list is to be read again.
struct Refused {
    QString text;
    bool moved = false;
};

// The closing words of every refusal: nothing of the step stays.
extern const QString kNada;

[[noreturn]] void refuse(const QString& text);
// The record (named as "O RMR 123") changed since the screen read it.
[[noreturn]] void moved(const QString& what);

// A label's text as a whole number; false for anything else.
bool number(const QString& text, qint64& out);
// A label that must hold a key: a whole positive number an INT column holds.
qint64 key(const QString& text, const QString& field);
// A code that may be empty (null); anything else must be a key.
QVariant codeOrNull(const QString& text, const QString& field);
QVariant textOrNull(const QString& s);
// A text beyond its column's length is refused, naming the field.
void fits(const QString& text, const QString& field, int max);

QString today();   // the working date, "yyyy-mm-dd"
QString now();     // the workstation's time, "HH:MM:SS"

// The step's connection: rows are locked as they are read, without gap locks, so steps on
// different records never wait on each other.
void begin();

// Runs the step as one unit of work: when the server undoes it (a deadlock) it runs again whole,
// from the record as the screen handed it. A refusal puts the record back as handed and comes
// back as a value; any other failure reaches the caller's error path.
template <class Record, class Action>
std::optional<Refused> run(Record& r, Action&& action) {
    const Record handed = r;
    std::optional<Refused> refused;
    try {
        db::unitOfWork([&] {
            r = handed;
            action();
        });
    } catch (const Refused& x) {
        r = handed;
        refused = x;
    }
    db::FECHAR_CONEXAO();
    return refused;
}

// The title of a refusal's box.
QString titleOf(const Refused& x);

} // namespace stepwrite
