#pragma once
// The parse module: what a label, box or cell holds, read as a value in the workstation's
// (Brazilian) form, and money read exactly from a database column. Surrounding blanks never
// count; an empty text is no value. Each reader gives nothing for a text that does not parse;
// a step that needs the value refuses with its own message (parse::required), a screen's
// computation that meets a text of the wrong kind stops with a run-time error
// (parse::typed, the "Tipos incompatíveis" of the error reporter).
#include "common/Money.h"
#include "common/step/Step.h"
#include "db/Sql.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <type_traits>

namespace parse {

inline bool blank(const QString& text) { return text.trimmed().isEmpty(); }

// A whole number: "12", "-3", "007".
std::optional<qint64> whole(const QString& text);
// A whole number an INT column holds that is a key: above 0, at most 2,147,483,647.
std::optional<qint64> key(const QString& text);
// A whole number an int holds (a code, a status, a typed number an INT column compares with):
// nothing for any other text, or for one beyond 32 bits.
std::optional<int> whole32(const QString& text);
// The whole number a text begins with, after its blanks: "12" of " 12 UN"; nothing for a text
// that begins with no digit, or with more digits than a number holds (a quantity read as the
// workstation's Val does).
std::optional<qint64> leadingWhole(const QString& text);
// A decimal: the Brazilian form ("1.234,56", "-0,5", "18"; points group thousands in threes),
// or the point form a database writes ("1234.56"), which the Brazilian form never reads.
std::optional<Money> decimal(const QString& text);
// A number in the point form a database writes a value of any numeric column ("1.5", "-2",
// "0.0000000001", "1e3"), as a rule compares it with its bounds; a comma reads nothing. Unlike
// `decimal` it keeps every digit's weight however many decimals the column has, as a double.
std::optional<double> real(const QString& text);
// A date "dd/mm/yyyy".
std::optional<QDate> date(const QString& text);
// Money from a decimal column, from the digits the server wrote (Field::exactText): every
// digit kept; nothing for null.
std::optional<Money> money(const db::Field& f);
// A whole number an int holds, where a computation needs one (a year, a month, a period's
// part): any other text stops it with the run-time error of parse::typed.
int integer(const QString& text);

// The value, or the step refused with `why` (step::refuse).
template <class T>
T required(const std::optional<T>& value, const step::Refusal& why) {
    if (!value) step::refuse(why);
    return *value;
}
// Null for a blank text; otherwise the value, or the step refused with `why`.
template <class T>
QVariant orNull(const QString& text, const std::optional<T>& value, const step::Refusal& why, QMetaType::Type nullType) {
    if (blank(text)) return QVariant(QMetaType(nullType));
    if constexpr (std::is_same_v<T, Money>) return required(value, why).toVariant();
    else return QVariant(required(value, why));
}

// A run-time error naming the text ("Tipos incompatíveis: ..."), as a type mismatch is.
[[noreturn]] void mismatch(const QString& text);
// The value, or that run-time error.
template <class T>
T typed(const std::optional<T>& value, const QString& text) {
    if (!value) mismatch(text);
    return *value;
}

} // namespace parse
