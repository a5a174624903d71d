#pragma once
#include "common/Money.h"
#include "common/RuleEngine.h"
#include "common/step/Step.h"
#include "protocols/RmxRecord.h"

#include <QString>
#include <functional>
#include <optional>

// What the writers of an RMX's outgoing fiscal document share: the refusal they give back,
// the lock they take on the document's header row, and how a label's or a cell's text
// becomes a value. Each writer takes a copy of the loaded RMX (RmxRecord), writes inside one
// db::Transaction (joining the caller's when one is open), puts what it changes into the
// copy and leaves showing it to the caller (takeBack).
namespace invoice {

// Why a writer wrote nothing: the message box the caller shows (rules::show) after its
// transaction has rolled back.
using Refusal = step::Refusal;

// A writer gives back the rows it inserted or changed, or its refusal. A refused writer leaves
// its transaction scope without commit: a caller's transaction it joined can then only roll
// back. The caller stops, lets its transaction end (nothing of the closing stays) and then shows
// the refusal.

// The closing's transaction is a step::Transaction: READ COMMITTED, so that what is read after
// the document's header row is locked is what an earlier closing committed.

namespace detail {

// Refuses the writer (step::refuse) under the process title; run() gives it back as the
// writer's refusal.
[[noreturn]] void refuse(const QString& text);

// Runs a writer's body as a step (step::run) in one step::Transaction, joining the caller's
// when one is open, and commits; a refusal leaves it uncommitted. The body returns the rows it
// wrote. The result is the caller's step.
step::Result<int> run(const std::function<int()>& body, std::source_location where = std::source_location::current());

// The document number of nrFiscal, refused when the RMX has none.
qint64 documentOf(const RmxRecord& r);
// Locks the document's active header row (FISCAL_ARQLF) for the transaction, so that one
// closing of the document writes at a time; refused when there is no such row.
void lockDocument(qint64 nrFiscal);

// A label or cell read as a number in the workstation's form ("1.234,56", "18", "0,5"):
// nothing for an empty text, refused (naming the field) for one that is not a number.
std::optional<Money> numberOf(const QString& text, const QString& field);
// As numberOf, an empty text refused too.
Money requiredNumber(const QString& text, const QString& field);
// A value the writer needs, refused (naming the field) when there is none.
Money required(const std::optional<Money>& value, const QString& field);
// A whole number (a key, a status), or nothing for an empty text; refused otherwise.
std::optional<qint64> wholeOf(const QString& text, const QString& field);
// A number as plain text with "." as the separator and no trailing zeros: 1250, 3750.5.
QString plainText(const Money& m);
// base × rate ÷ 100, rounded once to the given decimals.
Money percentOf(const Money& base, const Money& rate, int decimals = 4);
// A value bound to a statement: null for nothing, the decimal text otherwise.
QVariant bound(const std::optional<Money>& m);
QVariant textOrNull(const QString& s);

} // namespace detail

} // namespace invoice
