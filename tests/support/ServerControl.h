#pragma once
#include <QtGlobal>

namespace testing_support {

// The server's id of the program's current connection.
qint64 currentConnectionId();
// Ends a connection from the server's side, as an administrator or a restart would,
// and returns once the server has let it go.
void killConnection(qint64 id);

} // namespace testing_support
