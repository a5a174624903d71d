#pragma once
// The step runner: how every step that writes runs. A step is one unit of work on one
// connection: its transaction reads committed rows and locks rows as it reads them, without
// gap locks (step::Transaction); a try the server undid (a deadlock, or a cluster node's
// certification failure, 1213) runs again whole; a step that cannot go on refuses
// (step::refuse) and its refusal comes back as the step's result, after the rollback, for the
// screen to show; any other failure leaves the transaction rolled back and reaches the caller's
// error trap, so the error reporter runs with nothing of the step left open.
//
//     const step::Result<qint64> filed = step::run(record, [&] {
//         step::Transaction tx;
//         ...                                   // step::refuse("...") to stop
//         tx.commit();
//         return key;                           // what the step gives back (nothing: step::Done)
//     });
//     if (filed.refused()) step::show(filed.refusal());   // the transaction has ended (forms/Refusals.h)
#include "common/RuleEngine.h"
#include "common/step/Result.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"

#include <QString>
#include <optional>
#include <source_location>
#include <type_traits>
#include <utility>

namespace step {

// The refusal on its way out of a step's body; run() catches it. Never shown from inside.
struct Refused {
    Refusal refusal;
};

// The icon of a refusal that says nothing else (vbExclamation).
inline constexpr int kWarning = 48;

[[noreturn]] void refuse(Refusal r);
[[noreturn]] void refuse(const QString& text, int style = kWarning, const QString& title = {});

// Before a transaction of `purpose` begins: its connection is opened and the next transaction
// it begins reads committed rows. Inside an open transaction of that connection it does
// nothing (the isolation of a transaction cannot change once it has begun).
void readCommitted(const QString& purpose = QStringLiteral("VANTORIS"));

// The step's transaction: READ COMMITTED when it is the outermost, then db::Transaction
// (a nested one of the same purpose joins the outer one).
class Transaction {
public:
    explicit Transaction(const QString& purpose = QStringLiteral("VANTORIS"));
    void commit() { m_tx.commit(); }

private:
    static const QString& prepared(const QString& purpose);
    db::Transaction m_tx;
};

namespace detail {
// What a step's body gives back: its value, or Done for a body that returns nothing.
template <class Fn>
using Given = std::conditional_t<std::is_void_v<std::invoke_result_t<Fn&>>, Done, std::decay_t<std::invoke_result_t<Fn&>>>;
} // namespace detail

// Runs `body` as one unit of work (again, whole, when the server undid it): what it returned,
// or the refusal that stopped it. The result is the caller's step (`where`).
template <class Fn>
Result<detail::Given<Fn>> run(Fn&& body, std::source_location where = std::source_location::current()) {
    detail::Given<Fn> given{};
    try {
        db::unitOfWork([&] {
            if constexpr (std::is_void_v<std::invoke_result_t<Fn&>>) body();
            else given = body();
        });
    } catch (const Refused& x) {
        return {x.refusal, where};
    }
    return {std::move(given), where};
}

// The same over a record the body changes: each try starts from the record as handed, and a
// refusal puts it back as handed.
template <class Record, class Fn>
Result<detail::Given<Fn>> run(Record& r, Fn&& body, std::source_location where = std::source_location::current()) {
    const Record handed = r;
    auto result = run(
        [&]() -> decltype(body()) {
            r = handed;
            return body();
        },
        where);
    // Put back without reading it: the result is the caller's to read.
    if (detail::PassedOn::refused(result)) r = handed;
    return result;
}

// A step that files or changes one record of `purpose`: `body` returns the record's key, run as
// one transaction of `purpose` on its opened connection (a connection that cannot open fails
// into the caller's trap).
template <class Fn>
Result<qint64> file(const QString& purpose, Fn&& body, std::source_location where = std::source_location::current()) {
    return run(
        [&]() -> qint64 {
            Transaction tx(purpose);
            db::openOrFail(purpose);
            const qint64 key = body();
            tx.commit();
            return key;
        },
        where);
}

} // namespace step
