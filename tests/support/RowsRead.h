#pragma once
#include "db/Connection.h"
#include "db/Sql.h"

#include <QString>

namespace testing_support {

// The rows a purpose's connection (the program's own) has read from tables and indexes so far,
// by the server's session counters: the difference over a step tells how much it read.
inline qint64 rowsRead(const QString& purpose) {
    db::ConnectionScope conn(purpose);
    qint64 n = 0;
    for (db::Recordset rs(QStringLiteral("SHOW SESSION STATUS WHERE Variable_name IN ('Handler_read_next', 'Handler_read_key', 'Handler_read_rnd_next')"));
         !rs.EOF_(); rs.MoveNext())
        n += rs[1].toLong();
    return n;
}

} // namespace testing_support
