// The fit check the schema's steps make before they change a column: for each change of type,
// width, members or character set, the rows it names are the rows whose value would not read
// back as it was, and every other row goes through the change unchanged on the server.
#include "db/ColumnFit.h"
#include "db/Migrations.h"
#include "tests/support/DbSets.h"
#include "tests/support/DbFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace testing_support;

namespace {

struct Value {
    const char* literal;   // as SQL writes it
    bool fits;
};

struct Case {
    const char* what;
    const char* from;
    const char* to;
    std::vector<Value> values;
    bool numeric = false;   // the new type is a number: a value is kept when it is the same number
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"a text that is no number does not become one",
         "varchar(20) DEFAULT NULL",
         "int(11) DEFAULT NULL",
         {{"'7'", true}, {"'-12'", true}, {"'0'", true}, {"NULL", true}, {"'NAO E NUMERO'", false}, {"''", false},
          {"'007'", false}, {"'+7'", false}, {"' 7'", false}, {"'7.5'", false}, {"'99999999999'", false}},
         true},
        {"a text becomes a decimal when it is one, within the digits",
         "varchar(20) DEFAULT NULL",
         "decimal(6,2) DEFAULT NULL",
         {{"'1.5'", true}, {"'-0.25'", true}, {"'9999.99'", true}, {"'1.255'", false}, {"'10000'", false}, {"'1,5'", false}, {"'X'", false}},
         true},
        {"a narrower text",
         "varchar(500) DEFAULT NULL",
         "varchar(5) DEFAULT NULL",
         {{"'ABCDE'", true}, {"'ÁÉÍÓÚ'", true}, {"'ABCDEF'", false}},
         false},
        {"a smaller integer",
         "int(11) DEFAULT NULL",
         "tinyint(4) DEFAULT NULL",
         {{"127", true}, {"-128", true}, {"128", false}, {"-129", false}},
         true},
        {"an unsigned integer from a signed one",
         "bigint(20) DEFAULT NULL",
         "int(10) unsigned DEFAULT NULL",
         {{"0", true}, {"4294967295", true}, {"-1", false}, {"4294967296", false}},
         true},
        {"fewer digits after the point",
         "decimal(12,4) DEFAULT NULL",
         "decimal(8,2) DEFAULT NULL",
         {{"1.25", true}, {"-999999.99", true}, {"1.255", false}, {"1000000", false}},
         true},
        {"an ENUM losing a member",
         "enum('A','B','C') DEFAULT NULL",
         "enum('A','B') DEFAULT NULL",
         {{"'A'", true}, {"'B'", true}, {"NULL", true}, {"'C'", false}},
         false},
        {"a SET losing a member",
         "set('A','B','C') DEFAULT NULL",
         "set('A','B') DEFAULT NULL",
         {{"'A,B'", true}, {"''", true}, {"'A,C'", false}, {"'C'", false}},
         false},
        {"a text becoming an ENUM, whose members are written in one case",
         "varchar(10) DEFAULT NULL",
         "enum('A','B') DEFAULT NULL",
         {{"'A'", true}, {"'a'", false}, {"'X'", false}, {"''", false}},
         false},
        {"a character set without a place for every character",
         "varchar(20) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci DEFAULT NULL",
         "varchar(20) CHARACTER SET latin1 COLLATE latin1_swedish_ci DEFAULT NULL",
         {{"'JOÃO'", true}, {"'AÇÚCAR'", true}, {"'Ω'", false}, {"'CAFÉ ☕'", false}},
         false},
        {"a column made NOT NULL",
         "varchar(20) DEFAULT NULL",
         "varchar(20) NOT NULL DEFAULT ''",
         {{"'A'", true}, {"''", true}, {"NULL", false}},
         false},
        {"a type the check cannot weigh: every value is named",
         "datetime DEFAULT NULL",
         "date DEFAULT NULL",
         {{"NULL", true}, {"'2026-12-19 00:00:00'", false}, {"'2026-12-19 10:30:00'", false}},
         false},
    };
    return all;
}

// Changes that hold every value: no condition, nothing to look at.
TEST(ColumnFitTest, AChangeThatHoldsEveryValueNamesNoRow) {
    const struct {
        const char* from;
        const char* to;
    } safe[] = {
        {"varchar(20) DEFAULT NULL", "varchar(500) DEFAULT NULL"},
        {"varchar(20) DEFAULT NULL", "text DEFAULT NULL"},
        {"tinyint(4) DEFAULT NULL", "int(11) DEFAULT NULL"},
        {"int(10) unsigned DEFAULT NULL", "bigint(20) DEFAULT NULL"},
        {"int(11) DEFAULT NULL", "decimal(12,2) DEFAULT NULL"},
        {"decimal(10,2) DEFAULT NULL", "decimal(12,4) DEFAULT NULL"},
        {"enum('A','B') DEFAULT NULL", "enum('A','B','C') DEFAULT NULL"},
        {"enum('A','B') DEFAULT NULL", "set('A','B','C') DEFAULT NULL"},
        {"enum('A','BB') DEFAULT NULL", "varchar(2) DEFAULT NULL"},
        {"varchar(20) CHARACTER SET latin1 DEFAULT NULL", "varchar(20) CHARACTER SET utf8mb4 DEFAULT NULL"},
        {"varchar(20) CHARACTER SET utf8mb3 DEFAULT NULL", "varchar(20) CHARACTER SET utf8mb4 DEFAULT NULL"},
        {"varchar(20) NOT NULL", "varchar(20) DEFAULT NULL"},
    };
    for (const auto& c : safe) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const db::ColumnType from = db::parseColumnType(QString::fromUtf8(c.from)), to = db::parseColumnType(QString::fromUtf8(c.to));
        EXPECT_TRUE(db::holdsEvery(to, from));
        EXPECT_EQ(db::misfitCondition(QStringLiteral("`c`"), to, from).toStdString(), "");
    }
    // The members are read as written, a quote inside one included.
    const db::ColumnType e = db::parseColumnType(QStringLiteral("enum('A','D''AGUA','C,D') CHARACTER SET latin1 NOT NULL"));
    EXPECT_EQ(e.family, QStringLiteral("enum"));
    EXPECT_EQ(e.members, (QStringList{QStringLiteral("'A'"), QStringLiteral("'D''AGUA'"), QStringLiteral("'C,D'")}));
    EXPECT_EQ(e.charset, QStringLiteral("latin1"));
    EXPECT_TRUE(e.notNull);
    EXPECT_FALSE(db::holdsEvery(db::parseColumnType(QStringLiteral("enum('A','C,D')")), e));
}

class ColumnFitOnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        database = QStringLiteral("fit%1").arg(::getpid());
        dropDatabase(database);
        run(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(database));
    }
    void TearDown() override { QSqlQuery(TestDatabase::admin()).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database)); }
    QSqlQuery run(const QString& sql) {
        QSqlQuery q(TestDatabase::admin());
        if (!q.exec(sql)) ADD_FAILURE() << q.lastError().text().toStdString() << " [" << sql.toStdString() << "]";
        return q;
    }
    QString database;
};

// Each case against the server itself: the condition names exactly the values the table says do
// not fit, and the change then goes through in the steps' strict session with every other value
// reading back as it was.
TEST_F(ColumnFitOnTheServer, TheRowsNamedAreTheRowsTheChangeWouldAlter) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const db::ColumnType from = db::parseColumnType(QString::fromUtf8(c.from)), to = db::parseColumnType(QString::fromUtf8(c.to));
        EXPECT_FALSE(db::holdsEvery(to, from));
        const QString condition = db::misfitCondition(QStringLiteral("`c`"), to, from);
        ASSERT_FALSE(condition.isEmpty());
        const QString t = QStringLiteral("`%1`.t").arg(database);
        run(QStringLiteral("DROP TABLE IF EXISTS %1, `%2`.was").arg(t, database));
        run(QStringLiteral("CREATE TABLE %1 (id INT NOT NULL PRIMARY KEY, c %2) ENGINE=InnoDB").arg(t, QString::fromUtf8(c.from)));
        QStringList expected;
        for (size_t i = 0; i < c.values.size(); ++i) {
            run(QStringLiteral("INSERT INTO %1 (id, c) VALUES (%2, %3)").arg(t).arg(i + 1).arg(QString::fromUtf8(c.values[i].literal)));
            if (!c.values[i].fits) expected << QString::number(i + 1);
        }
        QSqlQuery named = run(QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM %1 WHERE %2").arg(t, condition));
        ASSERT_TRUE(named.next());
        EXPECT_EQ(named.value(0).toString().toStdString(), expected.join(QLatin1Char(',')).toStdString()) << condition.toStdString();

        // The rows it does not name go through the change as they were.
        run(QStringLiteral("DELETE FROM %1 WHERE %2").arg(t, condition));
        run(QStringLiteral("CREATE TABLE `%1`.was ENGINE=InnoDB AS SELECT * FROM %2").arg(database, t));
        run(db::stepSessionStatement());
        run(QStringLiteral("ALTER TABLE %1 MODIFY COLUMN c %2").arg(t, QString::fromUtf8(c.to)));
        run(QStringLiteral("SET SESSION sql_mode = DEFAULT"));
        const QString same = c.numeric ? QStringLiteral("t.c <=> w.c")
                                       : QStringLiteral("CAST(t.c AS CHAR) COLLATE utf8mb4_bin <=> CAST(w.c AS CHAR) COLLATE utf8mb4_bin");
        QSqlQuery changed = run(QStringLiteral("SELECT COUNT(*), GROUP_CONCAT(w.id) FROM `%1`.was w LEFT JOIN %2 t ON t.id = w.id WHERE NOT (%3)")
                                    .arg(database, t, same));
        ASSERT_TRUE(changed.next());
        EXPECT_EQ(changed.value(0).toInt(), 0) << "rows changed though not named: " << changed.value(1).toString().toStdString();
    }
}

} // namespace
