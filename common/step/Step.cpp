#include "common/step/Step.h"
#include "db/Connection.h"

namespace step {

void refuse(Refusal r) { throw Refused{std::move(r)}; }

void refuse(const QString& text, int style, const QString& title) { refuse(Refusal{text, style, title}); }

void readCommitted(const QString& purpose) {
    db::ConnectionScope conn(purpose);
    if (db::currentInTransaction()) return;
    // Applies to the next transaction this connection begins, and only to it.
    db::Execute(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
}

const QString& Transaction::prepared(const QString& purpose) {
    readCommitted(purpose);
    return purpose;
}

Transaction::Transaction(const QString& purpose) : m_tx(prepared(purpose)) {}

} // namespace step
