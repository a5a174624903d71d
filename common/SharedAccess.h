#pragma once
#include "db/Connection.h"

#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// What the shared lookups and loaders have in common: the connection they open and leave
// closed, and the names they may put in a statement. The key read from a control and the list
// control a loader fills are forms/ListControls.h.
namespace shared {

// The message a loader shows when its search finds nothing.
extern const QString kNenhumRegistro;

// Opens the purpose as the shared connection for the scope's length, also when a
// statement fails, then makes current again what was current before it. A connection
// that cannot be opened is a run-time error.
using ConnectionScope = db::ConnectionScope;

// Where a purpose's connection lands: its server and account, and its database.
struct Reach {
    QString server, database;
};
Reach reachOf(const QString& purpose);
// A table of the `owner` purpose's database as a statement on a connection of `from` names it,
// qualified with that database ("`db`.TABLE"), when both purposes reach the same server and
// account; empty when they do not (or the database's name is not a plain one).
QString tableFrom(const QString& from, const QString& owner, const QString& table);

// Opens the purpose as the shared connection; a run-time error when it cannot be opened.
void openOrFail(const QString& purpose);

// The canonical spelling of a table or column the program knows for that
// database (names compare without case and surrounding blanks); a run-time error for
// any other name. Every table or column name a caller passes in goes through these.
QString knownTable(const QString& purpose, const QString& table);
QString knownColumn(const QString& purpose, const QString& table, const QString& column);

// The list those two answer from: each table with the columns callers may name, by purpose.
struct KnownTable {
    QString purpose;
    QString table;
    QStringList columns;
};
const QList<KnownTable>& knownTables();

} // namespace shared
