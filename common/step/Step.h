#pragma once
// The step runner: how every step that writes runs. A step is one unit of work on one
// connection: its transaction reads committed rows and locks rows as it reads them, without
// gap locks (step::Transaction); a try the server undid (a deadlock, or a cluster node's
// certification failure, 1213) runs again whole; a step that cannot go on refuses
// (step::refuse) and its refusal comes back as a value, after the rollback, for the screen to
// show; any other failure leaves the transaction rolled back and reaches the caller's error
// trap, so the error reporter runs with nothing of the step left open.
//
//     const std::optional<step::Refusal> no = step::run(record, [&] {
//         step::Transaction tx;
//         ...                                   // step::refuse("...") to stop
//         tx.commit();
//     });
//     if (no) rules::show(*no);                 // the transaction has ended
#include "common/RuleEngine.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"

#include <QString>
#include <optional>
#include <utility>

namespace step {

// A refused step's message box: text, icon, title, and whether another workstation changed
// the record since it was shown (the screen reads its list again). One type for every step.
using Refusal = rules::Refusal;

// The refusal on its way out of a step's body; run() catches it. Never shown from inside.
struct Refused {
    Refusal refusal;
};

// The icon of a refusal that says nothing else (vbExclamation).
inline constexpr int kWarning = 48;

[[noreturn]] void refuse(Refusal r);
[[noreturn]] void refuse(const QString& text, int style = kWarning, const QString& title = {});

// Shows a refusal's box (once the step's transaction has ended).
void show(const Refusal& r);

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

// Runs `body` as one unit of work (again, whole, when the server undid it). A refusal comes
// back as the value; nothing when the body ended.
template <class Fn>
std::optional<Refusal> run(Fn&& body) {
    try {
        db::unitOfWork([&] { body(); });
    } catch (const Refused& x) {
        return x.refusal;
    }
    return std::nullopt;
}

// The same over a record the body changes: each try starts from the record as handed, and a
// refusal puts it back as handed.
template <class Record, class Fn>
std::optional<Refusal> run(Record& r, Fn&& body) {
    const Record handed = r;
    std::optional<Refusal> refused = run([&] {
        r = handed;
        body();
    });
    if (refused) r = handed;
    return refused;
}

// A step that files or changes one record of `purpose`: its key, or the refusal (key 0).
struct Filed {
    std::optional<Refusal> refusal;
    qint64 key = 0;
};
// Runs `body`, which returns the record's key, as one transaction of `purpose` on its opened
// connection (a connection that cannot open fails into the caller's trap).
template <class Fn>
Filed file(const QString& purpose, Fn&& body) {
    Filed f;
    f.refusal = run([&] {
        Transaction tx(purpose);
        db::openOrFail(purpose);
        f.key = body();
        tx.commit();
    });
    if (f.refusal) f.key = 0;
    return f;
}

// What a screen's step gives back: done, or refused with the refusal's box; `print` when the
// step has a sheet to print now that its transaction has ended.
struct Outcome : Refusal {
    Outcome() { style = kWarning; }
    bool ok = false;
    bool print = false;
    // The outcome of a step's run: ok, or the refusal.
    static Outcome of(const std::optional<Refusal>& refused);
};

} // namespace step
