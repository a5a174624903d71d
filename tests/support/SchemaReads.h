#pragma once
// Every read of information_schema about a database's objects that the sets and the benchmarks
// make, in one place. Each names the one database it reads by an equality on the view's own
// schema column (a trigger's is its table's, EVENT_OBJECT_SCHEMA), the name bound: the server
// then reads that database's folder alone (EXPLAIN: "Scanned 1 database"). A list of names, a
// join on another view's column, the trigger's own schema column or DATABASE() makes it read
// every database on the server: with a run's pool of sets that is some thirty thousand tables,
// each waiting for whatever structure statement runs on it. (The table statistics are the
// server's counters, read whole whatever the condition: one read for all of a set's databases.)
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace testing_support {

// A statement and the values bound to it.
struct SchemaRead {
    QString sql;
    QVariantList values;
};

// The statement run on `c`, its values bound; its rows to read. A refusal throws, with the
// server's words and the statement.
QSqlQuery runRead(const QSqlDatabase& c, const SchemaRead& read);

namespace schema_reads {

// For a copy of the rows of every base table: TABLE_NAME, and its columns a row is written
// with (none that is generated), quoted and in order ("`A`,`B`").
SchemaRead copiedColumns(const QString& database);
// The triggers' names, each table's in the order they act: TRIGGER_NAME.
SchemaRead triggerNames(const QString& database);
// The tables whose counter in `from` is above the one of the same table in `to`: TABLE_NAME,
// AUTO_INCREMENT (of `from`).
SchemaRead countersAbove(const QString& from, const QString& to);

// A table's insert triggers, in the order they act: TRIGGER_NAME.
SchemaRead insertTriggers(const QString& database, const QString& table);
// A table's primary key, in order: COLUMN_NAME.
SchemaRead primaryKey(const QString& database, const QString& table);
// A table's text columns and the length each cuts its value to: COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH.
SchemaRead textLengths(const QString& database, const QString& table);
// A table's columns a row is written with (none that is generated), in order: COLUMN_NAME.
SchemaRead writtenColumns(const QString& database, const QString& table);

// Rows changed per table since the server started: TABLE_SCHEMA, TABLE_NAME, ROWS_CHANGED.
SchemaRead rowsChanged(const QStringList& databases);
// Every trigger with the statement it runs: EVENT_OBJECT_TABLE, ACTION_STATEMENT.
SchemaRead triggerStatements(const QString& database);
// The counters of the tables that have one (of `tables` only, when given): TABLE_NAME, AUTO_INCREMENT.
SchemaRead counters(const QString& database, const QStringList& tables = {});
// What a set's structure is compared on, a read per kind of object: its schema, the name it is
// kept under (a table's, a view's; empty for a routine) and a line describing one part.
QVector<SchemaRead> structure(const QString& database);
// Everything told of a database's structure, a read per kind of object: the kind, then its columns.
QVector<SchemaRead> listing(const QString& database);

// Every read above, of `database` (and `other`, for those of two), for the check of their plans.
QVector<SchemaRead> all(const QString& database, const QString& other);

} // namespace schema_reads
} // namespace testing_support
