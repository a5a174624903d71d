// The reads of information_schema the sets and the benchmarks make, planned by the server on a
// set's databases: each reads one database's folder at the most. One that read every database
// would wait, with a run's pool of sets, behind whatever structure statement runs on any of
// thousands of tables.
#include "tests/support/DbFixture.h"
#include "tests/support/SchemaReads.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class SchemaReads : public DbFixture {};

TEST_F(SchemaReads, EveryReadIsPlannedOverOneDatabaseAtTheMost) {
    const QString book = dbName(QStringLiteral("VANTORIS")), copy = dbName(QStringLiteral("VANTORIS_DOC"));
    static const QRegularExpression scanned(QStringLiteral(R"(Scanned (all|\d+) databases?)"));
    int planned = 0;
    for (const SchemaRead& read : schema_reads::all(book, copy)) {
        QSqlQuery plan = runRead(TestDatabase::admin(), {QStringLiteral("EXPLAIN ") + read.sql, read.values});
        const int extra = plan.record().indexOf(QStringLiteral("Extra"));
        ASSERT_GE(extra, 0);
        while (plan.next()) {
            const QString how = plan.value(extra).toString();
            const auto m = scanned.match(how);
            if (!m.hasMatch()) continue;
            ++planned;
            EXPECT_TRUE(m.captured(1) != QLatin1String("all") && m.captured(1).toInt() <= 1)
                << "the server reads " << m.captured(0).toLower().mid(8).toStdString() << " for " << read.sql.toStdString() << " (" << how.toStdString()
                << ")";
        }
        // And the read itself runs.
        EXPECT_NO_THROW(runRead(TestDatabase::admin(), read)) << read.sql.toStdString();
    }
    // The plans told how many databases they read (the table statistics alone tell none).
    EXPECT_GT(planned, 20);
}

// What a read of one database answers is that database's alone, with its name bound as it is.
TEST_F(SchemaReads, AReadAnswersItsOwnDatabaseOnly) {
    const QString book = dbName(QStringLiteral("VANTORIS"));
    QSqlQuery columns = runRead(TestDatabase::admin(), schema_reads::copiedColumns(book));
    int tables = 0;
    bool product = false;
    while (columns.next()) {
        ++tables;
        if (columns.value(0).toString().compare(QLatin1String("sis_produto"), Qt::CaseInsensitive) == 0) {
            product = true;
            EXPECT_TRUE(columns.value(1).toString().startsWith(QLatin1Char('`')));
        }
    }
    EXPECT_TRUE(product) << "the book's product table is among its tables";
    QSqlQuery base = runRead(TestDatabase::admin(), {QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"
                                                                    " AND TABLE_TYPE = 'BASE TABLE'"),
                                                     {book}});
    ASSERT_TRUE(base.next());
    EXPECT_EQ(tables, base.value(0).toInt()) << "a row for every base table of the book";
    // A name that is no database's answers nothing, whatever it holds.
    QSqlQuery none = runRead(TestDatabase::admin(), schema_reads::triggerNames(book + QStringLiteral("' OR '1' = '1")));
    EXPECT_FALSE(none.next());
}

// The check above plans the reads all() gives: a read declared beside them and left out of it
// would go unplanned, so every one is there.
TEST(SchemaReadsList, EveryDeclaredReadIsAmongThosePlanned) {
    const auto text = [](const char* path) {
        QFile f(QStringLiteral(TESRON_SOURCE_DIR "/") + QLatin1String(path));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString header = text("tests/support/SchemaReads.h"), source = text("tests/support/SchemaReads.cpp");
    ASSERT_FALSE(header.isEmpty());
    const qsizetype from = source.indexOf(QLatin1String("QVector<SchemaRead> all("));
    ASSERT_GE(from, 0) << "SchemaReads.cpp defines all()";
    const QString listed = source.mid(from, source.indexOf(QLatin1String("\n}"), from) - from);
    static const QRegularExpression declared(QStringLiteral(R"(^(?:QVector<SchemaRead>|SchemaRead)\s+(\w+)\s*\()"),
                                             QRegularExpression::MultilineOption);
    int reads = 0;
    for (auto m = declared.globalMatch(header.mid(header.indexOf(QLatin1String("namespace schema_reads")))); m.hasNext();) {
        const QString name = m.next().captured(1);
        if (name == QLatin1String("all")) continue;
        ++reads;
        EXPECT_TRUE(listed.contains(QRegularExpression(QStringLiteral("\\b%1\\(").arg(name))))
            << "schema_reads::" << name.toStdString() << " is declared in tests/support/SchemaReads.h but all() leaves it out, "
            << "so no test sees how the server plans it";
    }
    EXPECT_GE(reads, 12) << "the declarations were read";
}

} // namespace
