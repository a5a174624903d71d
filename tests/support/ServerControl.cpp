#include "tests/support/ServerControl.h"
#include "db/Sql.h"
#include "tests/support/DbTest.h"

#include <QSqlQuery>
#include <QThread>
#include <stdexcept>

namespace testing_support {

qint64 currentConnectionId() { return db::scalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong(); }

void killConnection(qint64 id) {
    QSqlQuery q(TestDatabase::admin());
    if (!q.exec(QStringLiteral("KILL CONNECTION %1").arg(id))) throw std::runtime_error("KILL failed");
    for (int i = 0; i < 200; ++i) {
        q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1").arg(id));
        if (q.next() && q.value(0).toInt() == 0) break;
        QThread::msleep(10);
    }
    QThread::msleep(20);   // the socket's end reaches the client
}

} // namespace testing_support
