#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace testing_support {

// Everything information_schema tells of a database's structure, one sorted line per item: its
// tables, their columns with types, defaults and places, their indexes, its triggers with their
// order and bodies, its routines and views. The step table is left out: it records, not defines.
QStringList structureListing(QSqlDatabase c, const QString& database);

// The lines only one of two listings holds, "- " for the first's and "+ " for the second's; at
// most `limit` of them, then how many more. Empty when the listings are equal.
QString listingDifference(const QStringList& first, const QStringList& second, int limit = 40);

} // namespace testing_support
