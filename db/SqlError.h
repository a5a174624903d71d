#pragma once
#include "platform/RuntimeError.h"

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

} // namespace db
