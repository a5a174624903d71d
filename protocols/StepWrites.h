#pragma once
// What the protocol steps that write share: the checks of the values a screen hands them (keys,
// codes, texts within their column), the refusal that rolls a step back with the reason the
// screen shows, the step's connection and the unit of work a step runs as.
#include "common/step/Parse.h"
#include "common/step/Step.h"
#include "db/Connection.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace stepwrite {

// The closing words of every refusal: nothing of the step stays.
extern const QString kNada;

// A protocol step's refusal: the text with kNada, under the system's title.
step::Refusal refusal(const QString& text);
// Refuses the step with it (step::refuse).
[[noreturn]] void refuse(const QString& text);
// The record (named as "O RMR 123") changed since the screen read it: a moved refusal.
[[noreturn]] void moved(const QString& what);
// A moved refusal with its whole text.
[[noreturn]] void movedSaying(const QString& text);

// A label that must hold a key: a whole positive number an INT column holds.
qint64 key(const QString& text, const QString& field);
// The same over a number already read from its label's text (`shown`, named in the refusal).
qint64 key(const std::optional<qint64>& n, const QString& shown, const QString& field);
// A code that may be empty (null); anything else must be a key.
QVariant codeOrNull(const QString& text, const QString& field);
QVariant textOrNull(const QString& s);
// A text beyond its column's length is refused, naming the field.
void fits(const QString& text, const QString& field, int max);

QString today();   // the working date, "yyyy-mm-dd"
QString now();     // the workstation's time, "HH:MM:SS"

// Runs the step (step::run over the record as the screen handed it) and lets the step's
// connection go.
template <class Record, class Action>
auto run(Record& r, Action&& action) {
    auto result = step::run(r, std::forward<Action>(action));
    db::FECHAR_CONEXAO();
    return result;
}

// A screen's action (release, refusal, reversal, ...) over its record: stepwrite::run as the
// outcome the screen shows; a refused action leaves the record, its state included, as handed.
template <class Record, class Action>
step::Outcome act(Record& r, Action&& action) {
    return step::Outcome::of(run(r, std::forward<Action>(action)));
}

} // namespace stepwrite
