#include "tests/support/SchemaListing.h"
#include "db/Migrations.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

namespace testing_support {

QStringList structureListing(QSqlDatabase c, const QString& database) {
    const QString queries[] = {
        QStringLiteral("SELECT 'table', TABLE_NAME, TABLE_TYPE, ENGINE, TABLE_COLLATION FROM information_schema.TABLES"
                       " WHERE TABLE_SCHEMA = ?"),
        QStringLiteral("SELECT 'column', TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA,"
                       " CHARACTER_SET_NAME, COLLATION_NAME, GENERATION_EXPRESSION, COLUMN_COMMENT FROM information_schema.COLUMNS"
                       " WHERE TABLE_SCHEMA = ?"),
        QStringLiteral("SELECT 'index', TABLE_NAME, INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME, SUB_PART, INDEX_TYPE, COLLATION"
                       " FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ?"),
        // By the table's schema, the trigger's too: for the trigger's own the server reads every database's folder.
        QStringLiteral("SELECT 'trigger', TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER,"
                       " ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = ?"),
        QStringLiteral("SELECT 'routine', ROUTINE_NAME, ROUTINE_TYPE, ROUTINE_DEFINITION FROM information_schema.ROUTINES"
                       " WHERE ROUTINE_SCHEMA = ?"),
        QStringLiteral("SELECT 'view', TABLE_NAME, VIEW_DEFINITION FROM information_schema.VIEWS WHERE TABLE_SCHEMA = ?"),
    };
    QStringList out;
    QSqlQuery q(c);
    for (const QString& sql : queries) {
        q.prepare(sql);
        q.addBindValue(database);
        if (!q.exec()) throw std::runtime_error((q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']')).toStdString());
        // The record is made anew at each call: asked once per query, not once per value.
        const int columns = q.record().count();
        while (q.next()) {
            if (q.value(1).toString().compare(db::kStepTable, Qt::CaseInsensitive) == 0 && q.value(0).toString() != QLatin1String("trigger"))
                continue;
            QStringList values;
            for (int i = 0; i < columns; ++i) values << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            QString line = values.join(QStringLiteral(" | "));
            line.replace(database, QStringLiteral("<db>"), Qt::CaseInsensitive);
            out << line;
        }
    }
    out.sort();
    return out;
}

QString listingDifference(const QStringList& first, const QStringList& second, int limit) {
    const QSet<QString> a(first.begin(), first.end()), b(second.begin(), second.end());
    QStringList lines;
    for (const QString& l : first)
        if (!b.contains(l)) lines << QStringLiteral("- ") + l;
    for (const QString& l : second)
        if (!a.contains(l)) lines << QStringLiteral("+ ") + l;
    if (lines.size() > limit) {
        const int more = lines.size() - limit;
        lines = lines.mid(0, limit);
        lines << QStringLiteral("... and %1 more").arg(more);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace testing_support
