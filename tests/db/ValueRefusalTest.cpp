// A step refused for the values it would change gives the statement that mends the rows it
// names: run as it stands, the step then goes through (or, where it names the first rows only,
// the next refusal names the others).
#include "db/Migrations.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <unistd.h>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

void run(const QString& sql) {
    QSqlQuery q(TestDatabase::admin());
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + QStringLiteral(" [") + sql.left(300) + QLatin1Char(']')).toStdString());
}

// A database of the test's own, made empty, gone when the test ends.
struct Scratch {
    Scratch(const char* prefix, const char* name) : database(QStringLiteral("%1%2_%3").arg(QLatin1String(prefix)).arg(::getpid()).arg(QString::fromLatin1(name).toLower())) {
        run(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database));
        run(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(database));
    }
    ~Scratch() { QSqlQuery(TestDatabase::admin()).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database)); }
    const QString database;
};

struct Case {
    const char* name;
    const char* table;    // made in the test's database
    const char* rows;     // inserted into it
    const char* column;   // the step makes it VARCHAR(3), with `notNull`
    bool notNull;
    const char* mend;     // the statement the refusal gives, "%1" for the database; none: 130 rows
};

const Case kCases[] = {
    {"AKeyOfTextAndNumber", "A INT NOT NULL, B VARCHAR(20) NOT NULL, C VARCHAR(20) NULL, PRIMARY KEY (A, B)",
     "(1, 'O''BRIEN\\\\X', 'LONGER'), (2, 'B', 'OK')", "C", false,
     "UPDATE %1.t SET C = NULL WHERE (A, B) IN ((1, 'O''BRIEN\\\\X'))"},
    {"ANewDefinitionWithoutNull", "A INT NOT NULL PRIMARY KEY, C VARCHAR(20) NOT NULL", "(4, 'LONGER'), (9, 'WIDER')", "C", true,
     "UPDATE %1.t SET C = VALUE WHERE A IN (4, 9)"},
    {"MoreRowsThanTheStatementNames", "A INT NOT NULL PRIMARY KEY, C VARCHAR(20) NULL",
     "", "C", false, nullptr},
    {"ATableWithoutAKey", "A INT NULL, C VARCHAR(20) NULL", "(1, 'LONGER')", "C", false, ""},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ARefusedValue : public ::testing::TestWithParam<Case> {};

TEST_P(ARefusedValue, GivesTheStatementThatMendsTheRowsItNames) {
    const Case& c = GetParam();
    const Scratch scratch("vr", c.name);
    const QString& database = scratch.database;
    run(QStringLiteral("CREATE TABLE `%1`.t (%2) ENGINE=InnoDB").arg(database, QLatin1String(c.table)));
    const bool many = c.mend == nullptr;
    if (many) {
        // More rows than a statement names: the first by their key, the others by the next refusal.
        run(QStringLiteral("INSERT INTO `%1`.t (A, C) SELECT seq, 'LONGER' FROM `%1`.seq_1_to_130").arg(database));
    } else {
        run(QStringLiteral("INSERT INTO `%1`.t VALUES %2").arg(database, QLatin1String(c.rows)));
    }
    db::Step made{1, QStringLiteral("0001-made"), QStringLiteral("0"), {}};
    db::Step narrow{2, QStringLiteral("0002-narrow"), QStringLiteral("0"),
                    {QStringLiteral("ALTER TABLE t MODIFY COLUMN %1 VARCHAR(3) %2").arg(QLatin1String(c.column), c.notNull ? QStringLiteral("NOT NULL") : QStringLiteral("NULL"))}};
    db::recordSteps(TestDatabase::admin(), database, {made});
    const db::StepLists steps{{V, {made, narrow}}};
    const QHash<QString, QString> dbs{{V, database}};
    auto refusal = [&]() -> std::optional<db::ValueRefusal> {
        try {
            db::migrate(TestDatabase::admin(), dbs, steps);
        } catch (const db::ValueRefusal& e) {
            return e;
        }
        return std::nullopt;
    };
    const auto first = refusal();
    ASSERT_TRUE(first.has_value()) << "the narrowing was not refused";
    EXPECT_TRUE(first->finding().endsWith(QStringLiteral("Nothing was changed."))) << first->finding().toStdString();
    EXPECT_EQ(first->needsValue(), c.notNull);
    if (many) {
        EXPECT_FALSE(first->mendsEvery());
        EXPECT_TRUE(first->mend().endsWith(QStringLiteral("WHERE A IN (%1)").arg([] {
            QStringList keys;
            for (int k = 1; k <= 100; ++k) keys << QString::number(k);
            return keys.join(QStringLiteral(", "));
        }()))) << first->mend().left(200).toStdString();
    } else {
        EXPECT_TRUE(first->mendsEvery());
        EXPECT_EQ(first->mend().toStdString(), (*c.mend ? QString::fromLatin1(c.mend).arg(database) : QString()).toStdString());
    }
    if (first->mend().isEmpty()) return;
    // Run as it stands, VALUE standing for a value of the operator's.
    run(QString(first->mend()).replace(QStringLiteral("= VALUE"), QStringLiteral("= 'X'")));
    const auto again = refusal();
    if (many) {
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->rows(), 30);
        EXPECT_TRUE(again->mendsEvery());
        run(again->mend());
        EXPECT_FALSE(refusal().has_value());
    } else {
        EXPECT_FALSE(again.has_value()) << again->finding().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ARefusedValue, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });


// Each kind of value a refusal names, written as the server writes it back, its key too.
struct Shown {
    const char* name;
    const char* key;      // the key column's type
    const char* column;   // the narrowed column's type
    const char* row;      // (key, value)
    const char* said;     // in the refusal
    const char* keyed;    // the key as the mend statement names it
};

const Shown kShown[] = {
    {"ADateAndTime", "INT", "DATETIME", "(1, '2026-12-01 10:30:00')", "A 1 holds '2026-12-01 10:30:00'", "1"},
    {"ADateAndTimeWithItsFraction", "INT", "DATETIME(3)", "(1, '2026-12-01 10:30:00.250')", "holds '2026-12-01 10:30:00.250'", "1"},
    {"ADate", "INT", "DATE", "(1, '2026-12-01')", "holds '2026-12-01'", "1"},
    {"ATimeBeyondADay", "INT", "TIME", "(1, '-30:15:00')", "holds '-30:15:00'", "1"},
    {"ADecimalWithItsScale", "INT", "DECIMAL(12,4)", "(1, 12.5)", "holds '12.5000'", "1"},
    {"BytesThatAreText", "INT", "VARBINARY(10)", "(1, 'AB')", "holds 'AB'", "1"},
    {"BytesThatAreNoText", "INT", "VARBINARY(10)", "(1, X'00FF41')", "holds 0x00FF41", "1"},
    {"AKeyOfDateAndTime", "DATETIME", "VARCHAR(20)", "('2026-12-01 10:30:00', 'LONGER')",
     "A 2026-12-01 10:30:00 holds 'LONGER'", "'2026-12-01 10:30:00'"},
    {"AKeyOfDecimal", "DECIMAL(8,3)", "VARCHAR(20)", "(2.5, 'LONGER')", "A 2.500 holds 'LONGER'", "2.500"},
    // Bytes that are no text, and texts holding characters a terminal would not print (a NUL ends
    // the printed line there): the rest of the refusal follows them whole.
    {"AKeyOfBytes", "VARBINARY(4)", "VARCHAR(20)", "(X'00FF', 'LONGER')", "A 0x00FF holds 'LONGER'. Nothing was changed.", "X'00FF'"},
    {"AKeyOfBytesThatAreText", "VARBINARY(4)", "VARCHAR(20)", "('AB', 'LONGER')", "A AB holds 'LONGER'", "X'4142'"},
    {"AKeyOfTextWithANulAndALineEnd", "VARCHAR(10)", "VARCHAR(20)", "(CONCAT('A', CHAR(0 USING utf8mb4), 'B\\\\', CHAR(10 USING utf8mb4)), 'LONGER')",
     "A A\\0B\\\\\\n holds 'LONGER'. Nothing was changed.", "'A\\0B\\\\\\n'"},
    {"AKeyOfTextWithAControlNoEscapeWrites", "VARCHAR(10)", "VARCHAR(20)", "(CONCAT('A', CHAR(1 USING utf8mb4)), 'LONGER')",
     "A A\\x01 holds 'LONGER'. Nothing was changed.", "_utf8mb4 X'4101'"},
    {"AValueOverTwoLines", "INT", "VARCHAR(20)", "(1, CONCAT('ONE', CHAR(10 USING utf8mb4), 'TWO'))", "A 1 holds 'ONE\\nTWO'. Nothing was changed.", "1"},
};

void PrintTo(const Shown& c, std::ostream* os) { *os << c.name; }

class ARefusal : public ::testing::TestWithParam<Shown> {};

TEST_P(ARefusal, ShowsEachValueAsTheServerWritesIt) {
    const Shown& c = GetParam();
    const Scratch scratch("vs", c.name);
    const QString& database = scratch.database;
    run(QStringLiteral("CREATE TABLE `%1`.t (A %2 NOT NULL PRIMARY KEY, C %3 NULL) ENGINE=InnoDB").arg(database, QLatin1String(c.key), QLatin1String(c.column)));
    run(QStringLiteral("INSERT INTO `%1`.t VALUES %2").arg(database, QLatin1String(c.row)));
    db::Step made{1, QStringLiteral("0001-made"), QStringLiteral("0"), {}};
    db::Step narrow{2, QStringLiteral("0002-narrow"), QStringLiteral("0"), {QStringLiteral("ALTER TABLE t MODIFY COLUMN C CHAR(1) NULL")}};
    db::recordSteps(TestDatabase::admin(), database, {made});
    try {
        db::migrate(TestDatabase::admin(), {{V, database}}, {{V, {made, narrow}}});
        FAIL() << "the narrowing was not refused";
    } catch (const db::ValueRefusal& e) {
        EXPECT_TRUE(e.finding().contains(QLatin1String(c.said))) << e.finding().toStdString() << "\n  lacks: " << c.said;
        // Printed whole: no character of it ends or hides the line.
        for (const QString& text : {e.finding(), e.mend()})
            EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](QChar ch) { return ch.category() == QChar::Other_Control; }))
                << text.toUtf8().toHex().toStdString();
        EXPECT_TRUE(e.mend().endsWith(QStringLiteral("WHERE A IN (%1)").arg(QLatin1String(c.keyed)))) << e.mend().toStdString();
        // The statement names the row it was read from.
        run(e.mend());
        QSqlQuery q(TestDatabase::admin());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM `%1`.t WHERE C IS NULL").arg(database)) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ARefusal, ::testing::ValuesIn(kShown),
                         [](const ::testing::TestParamInfo<Shown>& i) { return std::string(i.param.name); });


// A connection of the test's account ('name'@'localhost', its password "needs-pw"), opened anew.
QSqlDatabase signedInAs(const QString& account) {
    QSqlDatabase::removeDatabase(account);
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), account);
    d.setHostName(QStringLiteral("localhost"));
    d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + TestDatabase::socket());
    d.setUserName(account.section(QLatin1Char('\''), 1, 1));
    d.setPassword(QStringLiteral("needs-pw"));
    EXPECT_TRUE(d.open()) << d.lastError().text().toStdString();
    return d;
}

// A right a step's statements use, lacked by the account that runs them: refused before the first
// statement, naming the right (server-wide where it is the server's), with nothing changed;
// granted, the step goes through. The account holds every other right on the database.
struct Lacked {
    const char* name;
    const char* statements;   // the step's, one a line, on a database holding t (id, a INT); OTHER and DB stand for an account and the database
    const char* right;        // taken from the account's rights on the database, or granted on none
    bool global;              // a right of the server's, which the account lacks from the start
    bool grants = false;      // the account may grant its rights, and make accounts
};

const Lacked kLacked[] = {
    {"CreateForANewTable", "CREATE TABLE IF NOT EXISTS n (a INT)", "CREATE", false},
    {"AlterForANewColumn", "ALTER TABLE t ADD COLUMN IF NOT EXISTS b INT NULL", "ALTER", false},
    {"IndexForANewIndex", "CREATE INDEX IF NOT EXISTS ia ON t (a)", "INDEX", false},
    {"DropForATableDropped", "DROP TABLE IF EXISTS t", "DROP", false},
    {"TriggerForATrigger", "CREATE OR REPLACE TRIGGER tg AFTER INSERT ON t FOR EACH ROW SET @a = NEW.a", "TRIGGER", false},
    {"TriggerForATriggerOnATableNamedWithItsDatabase", "CREATE OR REPLACE TRIGGER DB.tg AFTER INSERT ON DB.t FOR EACH ROW SET @a = NEW.a", "TRIGGER", false},
    {"SetUserForATriggerOfAnotherAccount",
     "CREATE OR REPLACE DEFINER = 'OTHER'@'localhost' TRIGGER tg AFTER INSERT ON t FOR EACH ROW SET @a = NEW.a", "SET USER", true},
    {"UpdateForRowsChanged", "UPDATE t SET a = 2 WHERE a = 1", "UPDATE", false},
    // A step of rows sets the counter of each table it inserts into back first.
    {"AlterForACounterSetBackBeforeRows", "INSERT INTO t (a) VALUES (2)", "ALTER", false},
    {"DeleteForRowsReplaced", "REPLACE INTO t (id, a) VALUES (1, 3)", "DELETE", false},
    {"CreateUserForAnAccount", "CREATE USER IF NOT EXISTS 'OTHER'@'localhost' ACCOUNT LOCK", "CREATE USER", true},
    // After a table it would leave made, the step unrecorded.
    {"CreateViewForAViewOfItsInvokersRights", "CREATE TABLE IF NOT EXISTS n (a INT)\nCREATE SQL SECURITY INVOKER VIEW v AS SELECT a FROM t",
     "CREATE VIEW", false},
    {"DropForAViewMadeAgain", "CREATE OR REPLACE VIEW v AS SELECT a FROM t", "DROP", false},
    {"EventForAnEvent", "CREATE EVENT IF NOT EXISTS e ON SCHEDULE EVERY 1 DAY DO DELETE FROM t WHERE a < 0", "EVENT", false},
    {"CreateForASequence", "CREATE SEQUENCE IF NOT EXISTS s", "CREATE", false},
    {"AlterRoutineForARoutineMadeAgain", "CREATE OR REPLACE PROCEDURE p() SELECT 1", "ALTER ROUTINE", false},
    {"SetUserForARoutineOfAnotherAccount", "CREATE DEFINER = 'OTHER'@'localhost' PROCEDURE p() SELECT 1", "SET USER", true},
    // ALL is every right of the database: held one by one, it may be granted.
    {"DeleteHistoryForAGrantOfAll", "CREATE USER IF NOT EXISTS 'OTHER'@'localhost' ACCOUNT LOCK\nGRANT ALL PRIVILEGES ON * TO 'OTHER'@'localhost'",
     "DELETE HISTORY", false, true},
    {"UpdateForAGrantOfColumns", "CREATE USER IF NOT EXISTS 'OTHER'@'localhost' ACCOUNT LOCK\nGRANT SELECT (a), UPDATE (a) ON t TO 'OTHER'@'localhost'",
     "UPDATE", false, true},
    {"GrantOptionForAGrantOfUsage", "CREATE USER IF NOT EXISTS 'OTHER'@'localhost' ACCOUNT LOCK\nGRANT USAGE ON * TO 'OTHER'@'localhost'",
     "GRANT OPTION", false, true},
};

void PrintTo(const Lacked& c, std::ostream* os) { *os << c.name; }

class AStepsStatement : public ::testing::TestWithParam<Lacked> {};

TEST_P(AStepsStatement, NeedsItsRightBeforeAnythingChanges) {
    const Lacked& c = GetParam();
    const QString right = QLatin1String(c.right);
    const Scratch scratch("vn", c.name);
    const QString& database = scratch.database;
    const QString account = QStringLiteral("'nd%1_%2'@'localhost'").arg(::getpid()).arg(qHash(QLatin1String(c.name)) % 100000);
    run(QStringLiteral("CREATE TABLE `%1`.t (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, a INT) ENGINE=InnoDB").arg(database));
    run(QStringLiteral("INSERT INTO `%1`.t (a) VALUES (1)").arg(database));
    run(QStringLiteral("DROP USER IF EXISTS %1").arg(account));
    run(QStringLiteral("CREATE USER %1 IDENTIFIED BY 'needs-pw'").arg(account));
    // The other account a statement names, the test's own.
    const QString other = QStringLiteral("no%1_%2").arg(::getpid()).arg(qHash(QLatin1String(c.name)) % 100000);
    run(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(other));
    if (right != QLatin1String("CREATE USER") && !c.grants) run(QStringLiteral("CREATE USER '%1'@'localhost' ACCOUNT LOCK").arg(other));
    struct Drop {
        QString account, other;
        ~Drop() {
            QSqlQuery q(TestDatabase::admin());
            q.exec(QStringLiteral("DROP USER IF EXISTS %1").arg(account));
            q.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(other));
            QSqlDatabase::removeDatabase(account);
        }
    } drop{account, other};
    QStringList rights{QStringLiteral("SELECT"),      QStringLiteral("INSERT"),      QStringLiteral("UPDATE"),      QStringLiteral("DELETE"),
                       QStringLiteral("CREATE"),      QStringLiteral("DROP"),        QStringLiteral("REFERENCES"),  QStringLiteral("INDEX"),
                       QStringLiteral("ALTER"),       QStringLiteral("CREATE TEMPORARY TABLES"), QStringLiteral("LOCK TABLES"),
                       QStringLiteral("EXECUTE"),     QStringLiteral("CREATE VIEW"), QStringLiteral("SHOW VIEW"),   QStringLiteral("CREATE ROUTINE"),
                       QStringLiteral("ALTER ROUTINE"), QStringLiteral("EVENT"),     QStringLiteral("TRIGGER"),     QStringLiteral("DELETE HISTORY")};
    rights.removeAll(right);
    const bool grantOption = c.grants && right != QLatin1String("GRANT OPTION");
    run(QStringLiteral("GRANT %1 ON `%2`.* TO %3%4").arg(rights.join(QStringLiteral(", ")), database, account,
                                                          grantOption ? QStringLiteral(" WITH GRANT OPTION") : QString()));
    if (c.grants) run(QStringLiteral("GRANT CREATE USER ON *.* TO %1").arg(account));
    const auto open = [&] { return signedInAs(account); };
    db::Step made{1, QStringLiteral("0001-made"), QStringLiteral("0"), {}};
    db::Step step{2, QStringLiteral("0002-needs"), QStringLiteral("0"),
                  QString::fromLatin1(c.statements).replace(QStringLiteral("OTHER"), other).replace(QStringLiteral("DB."), database + QLatin1Char('.')).split(QLatin1Char('\n'))};
    db::recordSteps(TestDatabase::admin(), database, {made});
    const db::StepLists steps{{V, {made, step}}};
    const auto shape = [&] {
        QSqlQuery q(TestDatabase::admin());
        QStringList out;
        q.exec(QStringLiteral("SELECT CONCAT_WS(' ', TABLE_NAME, COLUMN_NAME) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '%1' ORDER BY 1").arg(database));
        while (q.next()) out << q.value(0).toString();
        for (const char* sql : {"SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1'",
                                "SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = '%1'",
                                "SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '%1'",
                                "SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = '%1'",
                                "SELECT COUNT(*) FROM information_schema.EVENTS WHERE EVENT_SCHEMA = '%1'",
                                "SELECT GROUP_CONCAT(a) FROM `%1`.t", "SELECT COUNT(*) FROM `%1`.tesron_migracao",
                                "SELECT COUNT(*) FROM mysql.global_priv WHERE User = '%2'",
                                "SELECT (SELECT COUNT(*) FROM mysql.db WHERE User = '%2') + (SELECT COUNT(*) FROM mysql.columns_priv WHERE User = '%2')"})
            if (q.exec(QString::fromLatin1(sql).replace(QStringLiteral("%1"), database).replace(QStringLiteral("%2"), other)) && q.next())
                out << q.value(0).toString();
        return out.join(QLatin1Char('|'));
    };
    const QString before = shape();
    try {
        db::migrate(open(), {{V, database}}, steps);
        ADD_FAILURE() << "the step ran without " << c.right;
    } catch (const db::SqlError& e) {
        const QString what = QString::fromUtf8(e.what());
        EXPECT_TRUE(what.contains(QStringLiteral(" lacks rights the steps need: %1 ").arg(right))) << what.toStdString();
        if (c.global) EXPECT_TRUE(what.contains(QRegularExpression(QStringLiteral("%1[^;]* server-wide").arg(right)))) << what.toStdString();
        else EXPECT_TRUE(what.contains(QStringLiteral("%1 on %2").arg(right, database))) << what.toStdString();
        EXPECT_TRUE(what.contains(QStringLiteral("(from step 0002-needs)"))) << what.toStdString();
        EXPECT_TRUE(what.endsWith(QStringLiteral("Nothing was changed."))) << what.toStdString();
    }
    EXPECT_EQ(shape().toStdString(), before.toStdString());
    if (c.global) run(QStringLiteral("GRANT %1 ON *.* TO %2").arg(right, account));
    else if (right == QLatin1String("GRANT OPTION")) run(QStringLiteral("GRANT USAGE ON `%1`.* TO %2 WITH GRANT OPTION").arg(database, account));
    else run(QStringLiteral("GRANT %1 ON `%2`.* TO %3%4").arg(right, database, account, grantOption ? QStringLiteral(" WITH GRANT OPTION") : QString()));
    db::migrate(open(), {{V, database}}, steps);
    EXPECT_EQ(db::appliedSteps(TestDatabase::admin(), database)->size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Rights, AStepsStatement, ::testing::ValuesIn(kLacked),
                         [](const ::testing::TestParamInfo<Lacked>& i) { return std::string(i.param.name); });

// A step file whose statements write or read tables of another database, run by an account that
// holds every right on its own database and all but one on the other: each table is weighed on
// its own database, the statements as the server's client splits the file; refused before anything
// changes where the right lacked is one a statement uses there, and run where it is not.
struct Elsewhere {
    const char* name;
    const char* file;    // the step's file; OTHER stands for the other database, holding t2 and t3 (id, a)
    const char* right;   // lacked on the other database
    bool needed;         // whether a statement uses it there
};

const Elsewhere kElsewhere[] = {
    {"DropAfterADoubleQuotedApostrophe", "CREATE TABLE IF NOT EXISTS n (b VARCHAR(9) DEFAULT \"it's\");\nDROP TABLE IF EXISTS OTHER.t3;\n", "DROP", true},
    {"DropAfterANameHoldingAQuote", "ALTER TABLE t ADD COLUMN IF NOT EXISTS `o'k` INT NULL;\nDROP TABLE IF EXISTS OTHER.t3;\n", "DROP", true},
    {"UpdateOfTablesOfTwoDatabases", "UPDATE t, OTHER.t2 SET t2.a = t.a WHERE t2.id = t.id;\n", "UPDATE", true},
    {"UpdateJoiningATableOfAnotherDatabase", "UPDATE t JOIN OTHER.t2 o ON o.id = t.id SET o.a = t.a + 1;\n", "UPDATE", true},
    {"UpdateReadingATableOfAnotherDatabase", "UPDATE t JOIN OTHER.t2 o ON o.id = t.id SET t.a = o.a + 1;\n", "UPDATE", false},
    {"SelectForAnUpdateReadingAnotherDatabase", "UPDATE t JOIN OTHER.t2 o ON o.id = t.id SET t.a = o.a + 1;\n", "SELECT", true},
    {"DeleteFromTablesOfTwoDatabases", "DELETE o FROM t JOIN OTHER.t2 o ON o.id = t.id;\n", "DELETE", true},
    {"DeleteFromATableOfAnotherDatabaseUsingAJoin", "DELETE FROM o USING OTHER.t2 o JOIN t ON t.id = o.id;\n", "DELETE", true},
    {"SelectForAnInsertFromJoinsInParentheses", "INSERT INTO t (a) SELECT t2.a FROM (OTHER.t2 JOIN OTHER.t3 USING (id));\n", "SELECT", true},
};

void PrintTo(const Elsewhere& c, std::ostream* os) { *os << c.name; }

class AStepFileOnAnotherDatabase : public ::testing::TestWithParam<Elsewhere> {};

TEST_P(AStepFileOnAnotherDatabase, IsWeighedOnEachTablesDatabase) {
    const Elsewhere& c = GetParam();
    const QString right = QLatin1String(c.right);
    const Scratch own("ve", c.name), other("vo", c.name);
    run(QStringLiteral("CREATE TABLE `%1`.t (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, a INT) ENGINE=InnoDB").arg(own.database));
    run(QStringLiteral("INSERT INTO `%1`.t (id, a) VALUES (1, 10)").arg(own.database));
    for (const char* table : {"t2", "t3"}) {
        run(QStringLiteral("CREATE TABLE `%1`.%2 (id INT NOT NULL PRIMARY KEY, a INT) ENGINE=InnoDB").arg(other.database, QLatin1String(table)));
        run(QStringLiteral("INSERT INTO `%1`.%2 (id, a) VALUES (1, 20)").arg(other.database, QLatin1String(table)));
    }
    const QString account = QStringLiteral("'ne%1_%2'@'localhost'").arg(::getpid()).arg(qHash(QLatin1String(c.name)) % 100000);
    run(QStringLiteral("DROP USER IF EXISTS %1").arg(account));
    run(QStringLiteral("CREATE USER %1 IDENTIFIED BY 'needs-pw'").arg(account));
    struct Drop {
        QString account;
        ~Drop() {
            QSqlQuery(TestDatabase::admin()).exec(QStringLiteral("DROP USER IF EXISTS %1").arg(account));
            QSqlDatabase::removeDatabase(account);
        }
    } drop{account};
    QStringList rights{QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                       QStringLiteral("CREATE"), QStringLiteral("DROP"),   QStringLiteral("INDEX"),  QStringLiteral("ALTER")};
    run(QStringLiteral("GRANT %1 ON `%2`.* TO %3").arg(rights.join(QStringLiteral(", ")), own.database, account));
    rights.removeAll(right);
    run(QStringLiteral("GRANT %1 ON `%2`.* TO %3").arg(rights.join(QStringLiteral(", ")), other.database, account));
    const auto open = [&] { return signedInAs(account); };
    // The steps as the set-up reads them: from their files.
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    QDir().mkpath(tree.path() + QStringLiteral("/main"));
    const auto write = [&](const QString& name, const QString& text) {
        QFile f(tree.path() + QStringLiteral("/main/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    write(QStringLiteral("0001-made.sql"), QStringLiteral("-- made before the test\n"));
    write(QStringLiteral("0002-elsewhere.sql"), QString::fromLatin1(c.file).replace(QStringLiteral("OTHER."), QStringLiteral("`%1`.").arg(other.database)));
    const db::StepLists steps = db::readSteps(tree.path());
    ASSERT_EQ(steps.value(V).size(), 2);
    db::recordSteps(TestDatabase::admin(), own.database, {steps.value(V).first()});
    const auto shape = [&] {
        QSqlQuery q(TestDatabase::admin());
        QStringList out;
        for (const QString& sql : {QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', TABLE_SCHEMA, TABLE_NAME) ORDER BY 1) FROM information_schema.TABLES "
                                                  "WHERE TABLE_SCHEMA IN ('%1', '%2')"),
                                   QStringLiteral("SELECT GROUP_CONCAT(a ORDER BY id) FROM `%1`.t"), QStringLiteral("SELECT GROUP_CONCAT(a ORDER BY id) FROM `%2`.t2"),
                                   QStringLiteral("SELECT COUNT(*) FROM `%1`.tesron_migracao")})
            if (q.exec(QString(sql).replace(QStringLiteral("%1"), own.database).replace(QStringLiteral("%2"), other.database)) && q.next())
                out << q.value(0).toString();
        return out.join(QLatin1Char('|'));
    };
    const QString before = shape();
    if (c.needed) {
        try {
            db::migrate(open(), {{V, own.database}}, steps);
            ADD_FAILURE() << "the step ran without " << c.right << " on the other database";
        } catch (const db::SqlError& e) {
            const QString what = QString::fromUtf8(e.what());
            EXPECT_TRUE(what.contains(QStringLiteral(" lacks rights the steps need: %1 on %2 (from step 0002-elsewhere)").arg(right, other.database)))
                << what.toStdString();
            EXPECT_TRUE(what.endsWith(QStringLiteral("Nothing was changed."))) << what.toStdString();
        }
        EXPECT_EQ(shape().toStdString(), before.toStdString());
        run(QStringLiteral("GRANT %1 ON `%2`.* TO %3").arg(right, other.database, account));
    }
    db::migrate(open(), {{V, own.database}}, steps);
    EXPECT_EQ(db::appliedSteps(TestDatabase::admin(), own.database)->size(), 2);
    EXPECT_NE(shape().toStdString(), before.toStdString()) << "the step changed nothing";
}

INSTANTIATE_TEST_SUITE_P(Rights, AStepFileOnAnotherDatabase, ::testing::ValuesIn(kElsewhere),
                         [](const ::testing::TestParamInfo<Elsewhere>& i) { return std::string(i.param.name); });

// A trigger a step makes on a table of another database is weighed there: a site's trigger of its
// name in that database, on another table, is refused by name; the step's own making of it, left
// by a stopped run, lets the step go on.
TEST(ATriggerOnATableOfAnotherDatabase, IsWeighedAgainstTheTriggersOfThatDatabase) {
    const Scratch steps("vt", "steps"), other("vt", "other");
    run(QStringLiteral("CREATE TABLE `%1`.t (a INT) ENGINE=InnoDB").arg(other.database));
    run(QStringLiteral("CREATE TABLE `%1`.t2 (a INT) ENGINE=InnoDB").arg(other.database));
    const QString making = QStringLiteral("CREATE OR REPLACE TRIGGER `%1`.tg AFTER INSERT ON `%1`.t FOR EACH ROW SET @a = NEW.a").arg(other.database);
    db::Step made{1, QStringLiteral("0001-made"), QStringLiteral("0"), {}};
    db::Step step{2, QStringLiteral("0002-trigger"), QStringLiteral("0"), {making}};
    db::recordSteps(TestDatabase::admin(), steps.database, {made});
    const db::StepLists list{{V, {made, step}}};
    run(QStringLiteral("CREATE TRIGGER `%1`.tg AFTER INSERT ON `%1`.t2 FOR EACH ROW SET @site = NEW.a").arg(other.database));
    try {
        db::migrate(TestDatabase::admin(), {{V, steps.database}}, list);
        ADD_FAILURE() << "the site's trigger was not weighed";
    } catch (const db::SqlError& e) {
        const QString what = QString::fromUtf8(e.what());
        EXPECT_TRUE(what.contains(QStringLiteral("a trigger that is not the program's bears the name of one the steps make: tg on the table %1.t2 (AFTER INSERT)")
                                      .arg(other.database)))
            << what.toStdString();
    }
    EXPECT_EQ(db::appliedSteps(TestDatabase::admin(), steps.database)->size(), 1);
    // The site's trigger gone, the step's own making there: the step goes on, and makes it again.
    run(QStringLiteral("DROP TRIGGER `%1`.tg").arg(other.database));
    run(making);
    db::migrate(TestDatabase::admin(), {{V, steps.database}}, list);
    EXPECT_EQ(db::appliedSteps(TestDatabase::admin(), steps.database)->size(), 2);
}

// A step holding a statement the check cannot weigh is refused before its first statement,
// saying which and why: the step files' test keeps such a step out of the tree, and a run
// refuses it all the same.
TEST(AStepsStatementTheCheckCannotWeigh, IsRefusedBeforeAnythingChanges) {
    const Scratch scratch("vw", "unweighed");
    const QString& database = scratch.database;
    run(QStringLiteral("CREATE TABLE `%1`.t (a INT) ENGINE=InnoDB").arg(database));
    db::Step made{1, QStringLiteral("0001-made"), QStringLiteral("0"), {}};
    db::Step step{2, QStringLiteral("0002-unweighed"), QStringLiteral("0"),
                  {QStringLiteral("CREATE TABLE IF NOT EXISTS n (a INT)"), QStringLiteral("ALTER IGNORE TABLE t ADD UNIQUE KEY IF NOT EXISTS ua (a)")}};
    db::recordSteps(TestDatabase::admin(), database, {made});
    for (int road = 0; road < 2; ++road) {
        SCOPED_TRACE(road == 0 ? "tesron-setup" : "--print-sql");
        try {
            if (road == 0) db::migrate(TestDatabase::admin(), {{V, database}}, {{V, {made, step}}});
            else db::pendingChecks(TestDatabase::admin(), database, {made, step});
            ADD_FAILURE() << "the step was not refused";
        } catch (const db::SqlError& e) {
            const QString what = QString::fromUtf8(e.what());
            EXPECT_TRUE(what.startsWith(QStringLiteral("%1: step 0002-unweighed's statement 2 is of a form the check of what a step needs cannot weigh "
                                                       "(ALTER IGNORE TABLE drops the rows")
                                            .arg(database)))
                << what.toStdString();
            EXPECT_TRUE(what.endsWith(QStringLiteral("Nothing was changed."))) << what.toStdString();
        }
    }
    QSqlQuery q(TestDatabase::admin());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1'").arg(database)) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);   // t and the step table
}

// The printed script's head, run by the server's client: a refusal stops the script before its
// next statement, printed whole however long, ending as it does.
struct PrintedRefusal {
    const char* name;
    int length;   // of the refusal's text before "Nothing was changed."; 0: none
};

const PrintedRefusal kPrinted[] = {{"None", 0}, {"AShortOne", 300}, {"OneLongerThanTheServersErrorHolds", 2500}};

void PrintTo(const PrintedRefusal& c, std::ostream* os) { *os << c.name; }

class ThePrintedChecks : public ::testing::TestWithParam<PrintedRefusal> {};

TEST_P(ThePrintedChecks, StopTheScriptWithTheWholeRefusal) {
    const PrintedRefusal& c = GetParam();
    const Scratch scratch("vp", c.name);
    // Words a refusal is made of, and each different, so that a cut anywhere shows.
    const QString refusal = [&] {
        QString out;
        for (int i = 0; out.size() < c.length; ++i) out += QStringLiteral("word%1 ").arg(i);
        return out + QStringLiteral("Nothing was changed.");
    }();
    const QString query = c.length == 0 ? QStringLiteral("SELECT NULL") : QStringLiteral("SELECT %1").arg(QStringLiteral("'%1'").arg(refusal));
    const QString script = db::stepCheckScript(query) + QStringLiteral("CREATE TABLE `%1`.after_the_checks (a INT);\n").arg(scratch.database);
    const auto [ran, said] = TestDatabase::runInClient(script, 60000);
    QSqlQuery q(TestDatabase::admin());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1'").arg(scratch.database)) && q.next());
    if (c.length == 0) {
        EXPECT_EQ(ran, 0) << said.toStdString();
        EXPECT_EQ(q.value(0).toInt(), 1);
        return;
    }
    EXPECT_NE(ran, 0);
    EXPECT_TRUE(said.contains(refusal)) << said.toStdString();
    EXPECT_TRUE(said.trimmed().endsWith(QStringLiteral("Nothing was changed."))) << said.toStdString();
    EXPECT_EQ(q.value(0).toInt(), 0) << "the script went on past its checks";
}

INSTANTIATE_TEST_SUITE_P(Refusals, ThePrintedChecks, ::testing::ValuesIn(kPrinted),
                         [](const ::testing::TestParamInfo<PrintedRefusal>& i) { return std::string(i.param.name); });

} // namespace
