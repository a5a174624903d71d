/*
 * Describes reads of information_schema as data, a statement with its bound values, and runs them
 * through runRead. Reads of one table are put together by ofTable; the reads per kind of object
 * come from the kKinds table through perKind, which serves both structure and listing. Values are
 * bound by position, so in every builder their order must follow the question marks in the text.
 * all collects the reads so that they can be checked together.
 */
#include "tests/support/SchemaReads.h"

#include <QSqlError>
#include <stdexcept>

namespace testing_support {

// The query is returned before its first row, so the caller starts with next(). It is forward
// only, set before it is executed: rows can be walked once and not gone back to.
QSqlQuery runRead(const QSqlDatabase& c, const SchemaRead& read) {
    QSqlQuery q(c);
    q.setForwardOnly(true);
    // Builds the exception only when called, so it carries the error of the step that has just
    // failed, prepare or exec. The statement is cut to 300 characters.
    const auto refused = [&] {
        return std::runtime_error((q.lastError().text() + QStringLiteral(" [") + read.sql.left(300) + QLatin1Char(']')).toStdString());
    };
    if (!q.prepare(read.sql)) throw refused();
    for (const QVariant& v : read.values) q.addBindValue(v);
    if (!q.exec()) throw refused();
    return q;
}

namespace schema_reads {
namespace {

// "?, ?, ?" for `n` values.
QString marks(qsizetype n) {
    // For 0 it gives an empty text, and "IN ()" is a syntax error to the server: counters leaves
    // the condition out for an empty list, and rowsChanged needs at least one database.
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The partner of marks: one value for each question mark, in the list's order.
QVariantList values(const QStringList& texts) {
    QVariantList out;
    for (const QString& t : texts) out << t;
    return out;
}

} // namespace

// Generated columns are left out because the server computes them and a copy must not write them.
// The join keeps base tables only, so a view's columns do not appear.
SchemaRead copiedColumns(const QString& database) {
    // The schema named on both views: joined on each other's column, the tables' view would be
    // read for every database.
    return {QStringLiteral("SELECT C.TABLE_NAME, GROUP_CONCAT(CONCAT('`', C.COLUMN_NAME, '`') ORDER BY C.ORDINAL_POSITION)"
                           " FROM information_schema.COLUMNS C JOIN information_schema.TABLES T"
                           " ON T.TABLE_SCHEMA = ? AND T.TABLE_NAME = C.TABLE_NAME AND T.TABLE_TYPE = 'BASE TABLE'"
                           " WHERE C.TABLE_SCHEMA = ? AND C.EXTRA NOT LIKE '%GENERATED%' GROUP BY C.TABLE_NAME"),
            {database, database}};
}

// ACTION_ORDER ranks triggers only within one table, event and timing, so those three are sorted
// on before it.
SchemaRead triggerNames(const QString& database) {
    return {QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = ?"
                           " ORDER BY EVENT_OBJECT_TABLE, EVENT_MANIPULATION, ACTION_TIMING, ACTION_ORDER"),
            {database}};
}

// The values are bound as `to`, then `from`, the reverse of the parameters, because the mark for C
// stands in the join, ahead of the one for B. A counter of 120 in `from` against 100 in `to` gives
// a row with 120; equal counters give none, nor does a NULL on either side.
SchemaRead countersAbove(const QString& from, const QString& to) {
    return {QStringLiteral("SELECT B.TABLE_NAME, B.AUTO_INCREMENT FROM information_schema.TABLES B JOIN information_schema.TABLES C"
                           " ON C.TABLE_SCHEMA = ? AND C.TABLE_NAME = B.TABLE_NAME WHERE B.TABLE_SCHEMA = ? AND B.AUTO_INCREMENT > C.AUTO_INCREMENT"),
            {to, from}};
}

namespace {

// `columns` of a view's rows of one table, its schema and table named by the view's own columns
// (a trigger's: its table's), then `rest`.
SchemaRead ofTable(const char* columns, const char* view, const QString& database, const QString& table, const char* rest,
                   const char* schemaColumn = "TABLE_SCHEMA", const char* tableColumn = "TABLE_NAME") {
    // Names of columns and views cannot be bound, so they are put into the text, from literals in
    // this file; the database and the table are bound.
    return {QStringLiteral("SELECT %1 FROM information_schema.%2 WHERE %3 = ? AND %4 = ? %5")
                .arg(QLatin1String(columns), QLatin1String(view), QLatin1String(schemaColumn), QLatin1String(tableColumn), QLatin1String(rest)),
            {database, table}};
}

} // namespace

// The view of triggers has no TABLE_SCHEMA or TABLE_NAME, so the defaults of ofTable are replaced
// by the columns of the trigger's table.
SchemaRead insertTriggers(const QString& database, const QString& table) {
    return ofTable("TRIGGER_NAME", "TRIGGERS", database, table, "AND EVENT_MANIPULATION = 'INSERT' ORDER BY ACTION_ORDER", "EVENT_OBJECT_SCHEMA",
                   "EVENT_OBJECT_TABLE");
}

// A key over several columns gives a row for each; a table without a primary key gives no rows.
SchemaRead primaryKey(const QString& database, const QString& table) {
    return ofTable("COLUMN_NAME", "STATISTICS", database, table, "AND INDEX_NAME = 'PRIMARY' ORDER BY SEQ_IN_INDEX");
}

// The length is NULL for numbers and dates, which leaves the text columns. It counts characters,
// not bytes.
SchemaRead textLengths(const QString& database, const QString& table) {
    return ofTable("COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH", "COLUMNS", database, table, "AND CHARACTER_MAXIMUM_LENGTH IS NOT NULL");
}

SchemaRead writtenColumns(const QString& database, const QString& table) {
    return ofTable("COLUMN_NAME", "COLUMNS", database, table, "AND EXTRA NOT LIKE '%GENERATED%' ORDER BY ORDINAL_POSITION");
}

SchemaRead rowsChanged(const QStringList& databases) {
    return {QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME, ROWS_CHANGED FROM information_schema.TABLE_STATISTICS WHERE TABLE_SCHEMA IN (%1)")
                .arg(marks(databases.size())),
            values(databases)};
}

SchemaRead triggerStatements(const QString& database) {
    return {QStringLiteral("SELECT EVENT_OBJECT_TABLE, ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = ?"),
            {database}};
}

// For two tables the text gains "IN (?, ?)" and the values become the database and then the two
// names. A table without an auto-increment column has NULL here and is left out.
SchemaRead counters(const QString& database, const QStringList& tables) {
    SchemaRead r{QStringLiteral("SELECT TABLE_NAME, AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND AUTO_INCREMENT IS NOT NULL"),
                 {database}};
    if (!tables.isEmpty()) {
        r.sql += QStringLiteral(" AND TABLE_NAME IN (%1)").arg(marks(tables.size()));
        r.values += values(tables);
    }
    return r;
}

namespace {

// Each kind of object of a database: its view, the view's column of the database its objects
// are of (a trigger's is its table's), and the columns and order of the two reads of them.
struct Kind {
    const char* view;
    const char* schemaColumn;
    // Both texts may end in an ORDER BY, which perKind moves behind the condition.
    const char* structure;   // schema, name, a line for the digest
    const char* listing;     // the kind, then its columns
};

// CONCAT_WS skips NULL arguments, so IFNULL puts a '~' in their place: otherwise a missing value
// would shift the rest, and different parts could give the same line. The leading letter keeps the
// kinds apart. An ORDER BY must be written with single spaces around it, as perKind searches for
// exactly that.
const Kind kKinds[] = {
    {"TABLES", "TABLE_SCHEMA",
     "TABLE_SCHEMA, TABLE_NAME, CONCAT_WS('|', 'T', TABLE_TYPE, IFNULL(ENGINE, '~'), IFNULL(TABLE_COLLATION, '~'), IFNULL(CREATE_OPTIONS, '~'),"
     " TABLE_COMMENT)",
     "'table', TABLE_NAME, TABLE_TYPE, ENGINE, TABLE_COLLATION"},
    {"COLUMNS", "TABLE_SCHEMA",
     "TABLE_SCHEMA, TABLE_NAME, CONCAT_WS('|', 'C', ORDINAL_POSITION, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, IFNULL(COLUMN_DEFAULT, '~'), EXTRA,"
     " IFNULL(COLLATION_NAME, '~'), IFNULL(GENERATION_EXPRESSION, '~'), COLUMN_COMMENT) ORDER BY TABLE_NAME, ORDINAL_POSITION",
     "'column', TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA, CHARACTER_SET_NAME, COLLATION_NAME,"
     " GENERATION_EXPRESSION, COLUMN_COMMENT"},
    {"STATISTICS", "TABLE_SCHEMA",
     "TABLE_SCHEMA, TABLE_NAME, CONCAT_WS('|', 'I', INDEX_NAME, SEQ_IN_INDEX, COLUMN_NAME, NON_UNIQUE, IFNULL(SUB_PART, '~'), INDEX_TYPE)"
     " ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX",
     "'index', TABLE_NAME, INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME, SUB_PART, INDEX_TYPE, COLLATION"},
    {"TRIGGERS", "EVENT_OBJECT_SCHEMA",
     "TRIGGER_SCHEMA, EVENT_OBJECT_TABLE, CONCAT_WS('|', 'G', TRIGGER_NAME, EVENT_MANIPULATION, ACTION_TIMING, ACTION_ORDER, ACTION_STATEMENT)"
     " ORDER BY EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER",
     "'trigger', TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER, ACTION_STATEMENT"},
    {"VIEWS", "TABLE_SCHEMA", "TABLE_SCHEMA, TABLE_NAME, CONCAT_WS('|', 'V', VIEW_DEFINITION)", "'view', TABLE_NAME, VIEW_DEFINITION"},
    {"ROUTINES", "ROUTINE_SCHEMA", "ROUTINE_SCHEMA, '', CONCAT_WS('|', 'R', ROUTINE_TYPE, ROUTINE_NAME, ROUTINE_DEFINITION) ORDER BY ROUTINE_NAME",
     "'routine', ROUTINE_NAME, ROUTINE_TYPE, ROUTINE_DEFINITION"},
};

// A read per kind of object of one database: `what` of each kind, its " ORDER BY" after the condition.
QVector<SchemaRead> perKind(const QString& database, const char* Kind::*what) {
    // `what` is a pointer to a member of Kind: it picks the structure or the listing text of each
    // entry, so one loop makes both sets of reads.
    QVector<SchemaRead> out;
    for (const Kind& k : kKinds) {
        const QString columns = QLatin1String(k.*what);
        // The text is cut at the first " ORDER BY ", since WHERE has to come between. For routines
        // that gives "... FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ? ORDER BY
        // ROUTINE_NAME". Without an ORDER BY the index is -1, for which left() returns the whole
        // text, and nothing is added after the condition.
        const qsizetype order = columns.indexOf(QLatin1String(" ORDER BY "));
        out.push_back({QStringLiteral("SELECT %1 FROM information_schema.%2 WHERE %3 = ?%4")
                           .arg(columns.left(order), QLatin1String(k.view), QLatin1String(k.schemaColumn), order < 0 ? QString() : columns.mid(order)),
                       {database}});
    }
    return out;
}

} // namespace

QVector<SchemaRead> structure(const QString& database) { return perKind(database, &Kind::structure); }

QVector<SchemaRead> listing(const QString& database) { return perKind(database, &Kind::listing); }

// A new read has to be added here by hand to be among those checked; a new entry in kKinds comes
// in by itself through structure and listing. counters appears twice because its statement differs
// with and without a list of tables.
QVector<SchemaRead> all(const QString& database, const QString& other) {
    const QString table = QStringLiteral("sis_produto");
    QVector<SchemaRead> out{copiedColumns(database),
                            triggerNames(database),
                            countersAbove(database, other),
                            insertTriggers(database, table),
                            primaryKey(database, table),
                            textLengths(database, table),
                            writtenColumns(database, table),
                            rowsChanged({database, other}),
                            triggerStatements(database),
                            counters(database),
                            counters(database, {table, QStringLiteral("os")})};
    out += structure(database);
    out += listing(database);
    return out;
}

} // namespace schema_reads
} // namespace testing_support
