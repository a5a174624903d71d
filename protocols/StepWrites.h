#pragma once
// What the protocol steps that write share: the checks of the values a screen hands them (keys,
// codes, texts within their column), the refusal that rolls a step back with the reason the
// screen shows, the step's connection and the unit of work a step runs as.
#include "common/step/Parse.h"
#include "common/step/PlainText.h"
#include "common/step/Record.h"
#include "common/step/Step.h"
#include "common/ChangedElsewhere.h"
#include "db/Connection.h"

#include <QString>
#include <QVariant>
#include <climits>
#include <optional>
#include <utility>

namespace stepwrite {

// The closing words of every refusal: nothing of the step stays.
extern const QString kNada;

// A protocol step's refusal: the text with kNada, under the system's title.
step::Refusal refusal(const QString& text);
// Refuses the step with it (step::refuse).
[[noreturn]] void refuse(const QString& text);
// The record changed since the screen read it: a moved refusal naming it, and the step refused
// with it.
step::Refusal movedRefusal(const rules::Noun& what);
[[noreturn]] void moved(const rules::Noun& what);
// A moved refusal with its whole text.
[[noreturn]] void movedSaying(const QString& text);

// A value that should hold a number and does not (its text as shown): the step's refusal
// naming the field.
step::Refusal notANumber(const QString& field, const QString& text);

// How a record's table shows and takes back two kinds of label: a code that names an enum's
// value (none: blank; a code outside the enum keeps its number), and a number that shows
// `marker` ("NOVO") while the record is a new one, not inserted yet. A text that is neither
// is not taken (false).
template <class E>
QString codeText(E e) {
    return int(e) == 0 ? QString() : QString::number(int(e));
}
template <class E>
bool takeCode(const QString& text, E& into) {
    const auto n = parse::whole(text);
    if (!n && !parse::blank(text)) return false;
    into = n && *n >= INT_MIN && *n <= INT_MAX ? E(int(*n)) : E(0);
    return true;
}
QString numberOrNew(const std::optional<qint64>& n, bool fresh, const QString& marker);
bool takeNumberOrNew(const QString& text, const QString& marker, std::optional<qint64>& n, bool& fresh);

// The states of the protocol screens (LBLPROCESSO) and the phases their steps run status rules
// in, one list for every screen (each shows only its own): a state's name as the screen shows
// it (empty for none), and the state of a name (None for one the list has not).
enum class State {
    None,
    Iniciar,
    Informar,
    Sel,
    SelDet,
    Fechar,
    Concluir,
    Confirmar,
    Enviar,
    Renviar,
    Estornar,
    Liberar,
    LiberarRecusa,
    Recusar,
    ReceberProtRecusado,
    AtEspecifico,
    Encerrar,
    AtEstoque,
};
QString stateName(State s);
State stateNamed(const QString& name);

// The same as rows of a record's table: an enum shown as its code, an enum shown as its name
// (read back by `named`), and a number that shows `marker` while the record is new.
template <class R, class E, E R::*value>
typename step::Field<R>::Made codeField() {
    return {[](const R& r) { return codeText(r.*value); }, [](R& r, const QString& text) { return takeCode(text, r.*value); }};
}
template <class R, class E, E R::*value, QString (*name)(E), E (*named)(const QString&)>
typename step::Field<R>::Made namedField() {
    return {[](const R& r) { return name(r.*value); }, [](R& r, const QString& text) {
                r.*value = named(text);
                return true;
            }};
}
template <class R, std::optional<qint64> R::*number, bool R::*fresh, const QString& marker>
typename step::Field<R>::Made numberOrNewField() {
    return {[](const R& r) { return numberOrNew(r.*number, r.*fresh, marker); },
            [](R& r, const QString& text) { return takeNumberOrNew(text, marker, r.*number, r.*fresh); }};
}
// A key: a whole positive number an INT column holds; none, or any other number, refuses the
// step naming the field.
qint64 required(const std::optional<qint64>& n, const QString& field);
// A code that may be absent (null); any other must be a key.
QVariant code(const std::optional<qint64>& n, const QString& field);
QVariant textOrNull(const QString& s);
// A text its field's column cannot hold (step::TextField) is refused, naming the field.
void requireTyped(const QString& text, const step::TextField& field);
// A note the protocols' screens take in a box of one line, as its column (OBS_..., 255) holds it
// (the justification of a reversal, taken the same way: step::kJustificationOneLine).
step::TextField note(const QString& name);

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

} // namespace stepwrite
