#include "tests/support/SchemaReads.h"

#include <QSqlError>
#include <stdexcept>

namespace testing_support {

QSqlQuery runRead(const QSqlDatabase& c, const SchemaRead& read) {
    QSqlQuery q(c);
    q.setForwardOnly(true);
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
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

QVariantList values(const QStringList& texts) {
    QVariantList out;
    for (const QString& t : texts) out << t;
    return out;
}

} // namespace

SchemaRead copiedColumns(const QString& database) {
    // The schema named on both views: joined on each other's column, the tables' view would be
    // read for every database.
    return {QStringLiteral("SELECT C.TABLE_NAME, GROUP_CONCAT(CONCAT('`', C.COLUMN_NAME, '`') ORDER BY C.ORDINAL_POSITION)"
                           " FROM information_schema.COLUMNS C JOIN information_schema.TABLES T"
                           " ON T.TABLE_SCHEMA = ? AND T.TABLE_NAME = C.TABLE_NAME AND T.TABLE_TYPE = 'BASE TABLE'"
                           " WHERE C.TABLE_SCHEMA = ? AND C.EXTRA NOT LIKE '%GENERATED%' GROUP BY C.TABLE_NAME"),
            {database, database}};
}

SchemaRead triggerNames(const QString& database) {
    return {QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = ?"
                           " ORDER BY EVENT_OBJECT_TABLE, EVENT_MANIPULATION, ACTION_TIMING, ACTION_ORDER"),
            {database}};
}

SchemaRead countersAbove(const QString& from, const QString& to) {
    return {QStringLiteral("SELECT B.TABLE_NAME, B.AUTO_INCREMENT FROM information_schema.TABLES B JOIN information_schema.TABLES C"
                           " ON C.TABLE_SCHEMA = ? AND C.TABLE_NAME = B.TABLE_NAME WHERE B.TABLE_SCHEMA = ? AND B.AUTO_INCREMENT > C.AUTO_INCREMENT"),
            {to, from}};
}

SchemaRead insertTriggers(const QString& database, const QString& table) {
    return {QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = ? AND EVENT_OBJECT_TABLE = ?"
                           " AND EVENT_MANIPULATION = 'INSERT' ORDER BY ACTION_ORDER"),
            {database, table}};
}

SchemaRead primaryKey(const QString& database, const QString& table) {
    return {QStringLiteral("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?"
                           " AND INDEX_NAME = 'PRIMARY' ORDER BY SEQ_IN_INDEX"),
            {database, table}};
}

SchemaRead textLengths(const QString& database, const QString& table) {
    return {QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ?"
                           " AND TABLE_NAME = ? AND CHARACTER_MAXIMUM_LENGTH IS NOT NULL"),
            {database, table}};
}

SchemaRead writtenColumns(const QString& database, const QString& table) {
    return {QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?"
                           " AND EXTRA NOT LIKE '%GENERATED%' ORDER BY ORDINAL_POSITION"),
            {database, table}};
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

SchemaRead counters(const QString& database, const QStringList& tables) {
    SchemaRead r{QStringLiteral("SELECT TABLE_NAME, AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND AUTO_INCREMENT IS NOT NULL"),
                 {database}};
    if (!tables.isEmpty()) {
        r.sql += QStringLiteral(" AND TABLE_NAME IN (%1)").arg(marks(tables.size()));
        r.values += values(tables);
    }
    return r;
}

QVector<SchemaRead> structure(const QString& database) {
    const QString sql[] = {
        QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME, CONCAT_WS('|', 'T', TABLE_TYPE, IFNULL(ENGINE, '~'), IFNULL(TABLE_COLLATION, '~'),"
                       " IFNULL(CREATE_OPTIONS, '~'), TABLE_COMMENT) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"),
        QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME, CONCAT_WS('|', 'C', ORDINAL_POSITION, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE,"
                       " IFNULL(COLUMN_DEFAULT, '~'), EXTRA, IFNULL(COLLATION_NAME, '~'), IFNULL(GENERATION_EXPRESSION, '~'), COLUMN_COMMENT)"
                       " FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME, ORDINAL_POSITION"),
        QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME, CONCAT_WS('|', 'I', INDEX_NAME, SEQ_IN_INDEX, COLUMN_NAME, NON_UNIQUE,"
                       " IFNULL(SUB_PART, '~'), INDEX_TYPE) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ?"
                       " ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"),
        QStringLiteral("SELECT TRIGGER_SCHEMA, EVENT_OBJECT_TABLE, CONCAT_WS('|', 'G', TRIGGER_NAME, EVENT_MANIPULATION, ACTION_TIMING,"
                       " ACTION_ORDER, ACTION_STATEMENT) FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = ?"
                       " ORDER BY EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER"),
        QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME, CONCAT_WS('|', 'V', VIEW_DEFINITION) FROM information_schema.VIEWS WHERE TABLE_SCHEMA = ?"),
        QStringLiteral("SELECT ROUTINE_SCHEMA, '', CONCAT_WS('|', 'R', ROUTINE_TYPE, ROUTINE_NAME, ROUTINE_DEFINITION)"
                       " FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ? ORDER BY ROUTINE_NAME"),
    };
    QVector<SchemaRead> out;
    for (const QString& s : sql) out.push_back({s, {database}});
    return out;
}

QVector<SchemaRead> listing(const QString& database) {
    const QString sql[] = {
        QStringLiteral("SELECT 'table', TABLE_NAME, TABLE_TYPE, ENGINE, TABLE_COLLATION FROM information_schema.TABLES"
                       " WHERE TABLE_SCHEMA = ?"),
        QStringLiteral("SELECT 'column', TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA,"
                       " CHARACTER_SET_NAME, COLLATION_NAME, GENERATION_EXPRESSION, COLUMN_COMMENT FROM information_schema.COLUMNS"
                       " WHERE TABLE_SCHEMA = ?"),
        QStringLiteral("SELECT 'index', TABLE_NAME, INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME, SUB_PART, INDEX_TYPE, COLLATION"
                       " FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ?"),
        QStringLiteral("SELECT 'trigger', TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER,"
                       " ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = ?"),
        QStringLiteral("SELECT 'routine', ROUTINE_NAME, ROUTINE_TYPE, ROUTINE_DEFINITION FROM information_schema.ROUTINES"
                       " WHERE ROUTINE_SCHEMA = ?"),
        QStringLiteral("SELECT 'view', TABLE_NAME, VIEW_DEFINITION FROM information_schema.VIEWS WHERE TABLE_SCHEMA = ?"),
    };
    QVector<SchemaRead> out;
    for (const QString& s : sql) out.push_back({s, {database}});
    return out;
}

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
