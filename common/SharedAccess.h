#pragma once
#include "db/Connection.h"

#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// What the shared lookups and loaders have in common: the connection they open
// and leave closed, the key read from a control, and the list control they fill.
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

// The control's displayed text taken as a number; nothing for an empty text or
// one that is not a number (such a key matches no row).
std::optional<qint64> numericKey(const QObject* control);

// Clear and add-item of a combo box or list box; anything else is a run-time error.
void clearList(QObject* list);
void addToList(QObject* list, const QString& text);
void setListText(QObject* list, const QString& text);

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

// Runs a one-column selection and adds each non-null value to the list.
// Returns the number of rows the selection gave (null values included).
int fillList(QObject* list, const QString& sql, const QVariantList& params);

} // namespace shared
