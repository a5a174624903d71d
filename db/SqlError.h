#pragma once
#include "base/RuntimeError.h"

#include <QSqlError>

namespace db {

// Server error numbers a caller tells apart from any other failure.
// The server undid the whole transaction: a deadlock, or a cluster node's certification
// failure at commit or in mid-statement. Running the unit again whole is safe.
constexpr int kDeadlock = 1213;
// A row lock was not granted in time: only the statement was undone, the transaction is open.
constexpr int kLockWaitTimeout = 1205;

class SqlError : public ui::RuntimeError {
public:
    explicit SqlError(const QString& what, int serverCode = 0) : ui::RuntimeError(what), m_code(serverCode) {}
    // The server's (or the client library's) error number; 0 when the failure had none.
    int serverCode() const { return m_code; }
private:
    int m_code = 0;
};

// A failure in the server's own words ("Table 'x' doesn't exist"), without the driver's
// "QMYSQL: Unable to execute query" after them; the driver's where the server said nothing.
inline QString serverWords(const QSqlError& e) { return e.databaseText().isEmpty() ? e.text() : e.databaseText(); }

// The connection was lost while a step used it (killed, its server ended or restarted), or could
// not be opened again once lost; no fault of the program. The user is told in these words, the
// step is abandoned and the program goes on: the next step opens the connection again.
class ConnectionLost : public SqlError {
public:
    ConnectionLost(const QString& purpose, bool unsure, const QString& what, int serverCode = 0)
        : SqlError(what, serverCode), m_purpose(purpose), m_unsure(unsure) {}
    // The name of the connection's purpose ("VANTORIS", "VANTORIS_LOG", ...).
    const QString& purpose() const { return m_purpose; }
    // A write outside a transaction, or a commit, was on its way: the server may have carried it
    // out (or, when it did not answer, may still). Otherwise nothing of the step was written.
    bool unsure() const { return m_unsure; }
private:
    QString m_purpose;
    bool m_unsure = false;
};

// The server did not answer within the statement limit (a stopped server process, a hung disk,
// a table locked too long), or did not answer a moment ago and is not asked again yet.
class NoAnswer : public ConnectionLost {
public:
    NoAnswer(const QString& purpose, bool unsure, const QString& what) : ConnectionLost(purpose, unsure, what) {}
};

} // namespace db
