/*
 * Writes a database's structure as sorted text lines and compares two such listings.
 * structureListing runs the reads of schema_reads::listing and masks the database's name, so equal
 * structures under different names give equal lines.
 */
#include "tests/support/SchemaListing.h"
#include "db/Migrations.h"
#include "tests/support/SchemaReads.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace testing_support {

QStringList structureListing(QSqlDatabase c, const QString& database) {
    QStringList out;
    for (const SchemaRead& read : schema_reads::listing(database)) {
        QSqlQuery q = runRead(c, read);
        // The record is made anew at each call: asked once per query, not once per value.
        const int columns = q.record().count();
        while (q.next()) {
            // Column 0 is the kind and column 1 the object's name. For tables, columns and indexes
            // that is the table's; for a trigger it is its own name, hence the exception.
            if (q.value(1).toString().compare(db::kStepTable, Qt::CaseInsensitive) == 0 && q.value(0).toString() != QLatin1String("trigger"))
                continue;
            QStringList values;
            for (int i = 0; i < columns; ++i) values << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            QString line = values.join(QStringLiteral(" | "));
            // Replaced throughout the line, so in the bodies of views, triggers and routines too.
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
    // With 45 differing lines and a limit of 40, 40 are kept and "... and 5 more" follows.
    if (lines.size() > limit) {
        const int more = lines.size() - limit;
        lines = lines.mid(0, limit);
        lines << QStringLiteral("... and %1 more").arg(more);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace testing_support
