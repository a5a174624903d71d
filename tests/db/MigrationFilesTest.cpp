// The step files themselves: released ones are never edited, each is named and numbered in
// order, a later step can run again after an interruption, and the program knows its tree's steps.
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/SqlError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString root() { return db::sourceFile(QStringLiteral("db/migrations")); }

// A file that cannot be opened gives an empty array, not an error. The callers notice it by its
// effect: a missing released.txt leaves an empty list, and an unreadable step gets the digest of
// no bytes.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "main/0001-baseline.sql" -> the checksum the released list records.
QHash<QString, QString> released() {
    QHash<QString, QString> out;
    for (const QByteArray& raw : readFile(root() + QStringLiteral("/released.txt")).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // The path ends at the first blank and the rest, trimmed, is the checksum, so more than
        // one blank between them does no harm. A path listed twice keeps the checksum of its later
        // line.
        out.insert(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1).trimmed());
    }
    return out;
}

// Compares in both directions: each step file must be listed with its present checksum, and each
// listed file must still exist. Without the second loop a released step could be deleted
// unnoticed.
TEST(MigrationFilesTest, EveryStepFileKeepsTheChecksumItWasReleasedWith) {
    const QHash<QString, QString> list = released();
    ASSERT_FALSE(list.isEmpty());
    // Held as folder/name, the same form as the list's keys, so that both sides can be looked up
    // directly.
    QStringList files;
    for (const QString& p : db::setupPurposes()) {
        const QString folder = db::folderOfPurpose(p);
        for (const QString& f : QDir(root() + QLatin1Char('/') + folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            files << folder + QLatin1Char('/') + f;
    }
    for (const QString& f : files) {
        ASSERT_TRUE(list.contains(f)) << f.toStdString() << " is not in db/migrations/released.txt: a new step adds its line there";
        // The digest is of the raw bytes, so a change of a comment, a blank or a line ending
        // counts as an edit too.
        const QString sum = QString::fromLatin1(QCryptographicHash::hash(readFile(root() + QLatin1Char('/') + f), QCryptographicHash::Sha256).toHex());
        EXPECT_EQ(sum, list.value(f)) << f.toStdString() << " was edited after its release: a change is a new step";
    }
    for (auto it = list.begin(); it != list.end(); ++it) EXPECT_TRUE(files.contains(it.key())) << "a released step is gone: " << it.key().toStdString();
}

TEST(MigrationFilesTest, EachDatabaseStartsAtItsBaselineAndNumbersItsStepsInOrder) {
    const db::StepLists steps = db::readSteps(root());
    for (const QString& p : db::setupPurposes()) {
        const QVector<db::Step>& list = steps.value(p);
        ASSERT_FALSE(list.isEmpty()) << p.toStdString();
        EXPECT_EQ(list.first().name, QStringLiteral("0001-baseline"));
        for (int i = 0; i < list.size(); ++i) {
            // Numbers start at 1 and have no gap: the step at index 0 is 1, the one at index 4 is
            // 5.
            EXPECT_EQ(list[i].number, i + 1);
            EXPECT_FALSE(list[i].statements.isEmpty()) << list[i].name.toStdString();
            const QString text = QString::fromUtf8(readFile(root() + QLatin1Char('/') + db::folderOfPurpose(p) + QLatin1Char('/') + list[i].name +
                                                            QStringLiteral(".sql")));
            // Searched in the file's own text, because the reader drops "-- " comments and the
            // parsed statements would no longer show the marker.
            EXPECT_FALSE(text.contains(QStringLiteral("-- @database"))) << "a step's database is its folder: " << list[i].name.toStdString();
        }
    }
    // A misnamed or misnumbered file is refused.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Every purpose gets its folder, though only main gets files. Empty folders are accepted by
    // readSteps, as the test of the next forms below relies on, so the refusals here come from the
    // files in main.
    for (const QString& p : db::setupPurposes()) QDir().mkpath(dir.path() + QLatin1Char('/') + db::folderOfPurpose(p));
    // The QFile is closed when the lambda returns, which puts the text on disk before readSteps
    // looks. The ASSERT inside leaves only the lambda, not the test.
    auto write = [&](const QString& name) {
        QFile f(dir.path() + QStringLiteral("/main/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SELECT 1;\n");
    };
    write(QStringLiteral("0001-baseline.sql"));
    write(QStringLiteral("0003-skips-one.sql"));
    EXPECT_THROW(db::readSteps(dir.path()), std::exception);
    // With the gap gone, 0002 is the right next number, so the second refusal can only be about
    // the name with its capitals and underscores.
    QFile::remove(dir.path() + QStringLiteral("/main/0003-skips-one.sql"));
    write(QStringLiteral("0002-Not_A_Name.sql"));
    EXPECT_THROW(db::readSteps(dir.path()), std::exception);
}

// A step after the baseline is either rows only (one transaction) or structure only, each
// statement of a form that finds its own work done when it runs again.
TEST(MigrationFilesTest, LaterStepsRunAgainCleanlyAfterAnInterruption) {
    const auto ci = QRegularExpression::CaseInsensitiveOption;
    const QRegularExpression rows(QStringLiteral(R"(^(INSERT|UPDATE|DELETE|REPLACE)\b)"), ci);
    // The opening words a structure statement may have. Most carry their own guard (IF NOT EXISTS,
    // IF EXISTS, OR REPLACE). ALTER TABLE passes here on its first words alone, because its
    // clauses are matched one by one further down.
    const QRegularExpression statement(QStringLiteral(
        R"(^(CREATE TABLE IF NOT EXISTS|CREATE (UNIQUE |FULLTEXT )?INDEX IF NOT EXISTS|CREATE OR REPLACE (DEFINER ?= ?\S+ )?(TRIGGER|VIEW|PROCEDURE|FUNCTION)|)"
        R"(CREATE USER IF NOT EXISTS|ALTER USER|GRANT|)"
        R"(CREATE (TRIGGER|VIEW|PROCEDURE|FUNCTION) IF NOT EXISTS|DROP (TABLE|VIEW|TRIGGER|PROCEDURE|FUNCTION|INDEX) IF EXISTS|ALTER TABLE )\b)"),
        ci);
    // Captures what follows the table's name: "ALTER TABLE t ADD COLUMN IF NOT EXISTS b INT" gives
    // "ADD COLUMN IF NOT EXISTS b INT".
    const QRegularExpression alter(QStringLiteral(R"(^ALTER TABLE\s+`?[A-Za-z0-9_$]+`?\s+(.*)$)"), ci | QRegularExpression::DotMatchesEverythingOption);
    // ADD and DROP need their guard, since a second run would find the column or key already there
    // or already gone. CHANGE needs IF EXISTS because the old name may have been replaced by the
    // first run. MODIFY and SET or DROP DEFAULT may go without one: setting the same definition
    // twice ends in the same table.
    const QRegularExpression clause(QStringLiteral(
        R"(^(ADD (COLUMN )?IF NOT EXISTS|ADD (UNIQUE |FULLTEXT )?(INDEX|KEY) IF NOT EXISTS|DROP (COLUMN |INDEX |KEY )?IF EXISTS|)"
        R"(MODIFY (COLUMN )?(IF EXISTS )?|CHANGE (COLUMN )?IF EXISTS|ALTER (COLUMN )?\S+ (SET|DROP) DEFAULT))"),
        ci);
    // begin() and end() come from two calls, so the loop holds only while sourceSteps() returns a
    // reference to one and the same object.
    for (auto it = db::sourceSteps().begin(); it != db::sourceSteps().end(); ++it) {
        for (const db::Step& s : it.value()) {
            // The baseline is exempt: on a database that already has tables it is not run as
            // written, but compared with the structure found there (see bringForward in the tests
            // on a real server).
            if (s.number == 1) continue;
            // The first statement decides the kind of the whole step, and the loop then holds the
            // others to it. A step that starts with an INSERT and goes on to an ALTER TABLE fails
            // at the ALTER. value(0) also copes with a step that has no statements.
            const bool ofRows = rows.match(s.statements.value(0).trimmed()).hasMatch();
            for (const QString& raw : s.statements) {
                // Line breaks and runs of blanks become one blank, which the patterns need, as
                // they are written with single blanks. The result is only matched and shown, not
                // run.
                const QString st = raw.simplified();
                const std::string where = (s.name + QStringLiteral(": ") + st.left(160)).toStdString();
                if (ofRows) {
                    EXPECT_TRUE(rows.match(st).hasMatch()) << "a step of rows holds rows only: " << where;
                    continue;
                }
                ASSERT_TRUE(statement.match(st).hasMatch()) << "not a form that runs again cleanly (IF NOT EXISTS / IF EXISTS): " << where;
                const auto a = alter.match(st);
                // A statement other than an ALTER TABLE is settled by its opening words.
                if (!a.hasMatch()) continue;
                // Each clause has to pass by itself: one guarded ADD does not excuse an unguarded
                // one after it in the same ALTER TABLE.
                const QStringList clauses = db::clausesOf(a.captured(1));
                for (const QString& c : clauses)
                    EXPECT_TRUE(clause.match(c).hasMatch()) << "a clause that does not run again cleanly: " << c.toStdString() << " in " << where;
            }
        }
    }
}

// Once a database has the triggers' account, every trigger a step makes runs as it: one made
// as whoever ran the set-up would stop every write of its table once that account is gone.
TEST(MigrationFilesTest, ATriggerMadeAfterTheTriggersAccountRunsAsIt) {
    // Group 3 is the account as written after DEFINER =. It is empty when the statement names
    // none, and the comparison below then fails, which is how a trigger without a definer is
    // caught.
    const QRegularExpression trigger(QStringLiteral(R"(^CREATE\s+(OR\s+REPLACE\s+)?(DEFINER\s*=\s*(\S+)\s+)?TRIGGER\b)"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = db::sourceSteps().begin(); it != db::sourceSteps().end(); ++it) {
        // Starts again for each database, since each has steps of its own. It relies on the steps
        // being in the order they run: triggers made before the account exists are not held to the
        // rule, nor are those of the step that makes it.
        bool account = false;
        for (const db::Step& s : it.value()) {
            if (db::makesTriggerAccount(s)) {
                account = true;
                continue;
            }
            if (!account) continue;
            for (const QString& st : s.statements)
                if (const auto m = trigger.match(st.trimmed()); m.hasMatch())
                    EXPECT_EQ(m.captured(3).toStdString(), db::kTriggerAccount.toStdString())
                        << s.name.toStdString() << ": a trigger made without DEFINER = " << db::kTriggerAccount.toStdString() << ": "
                        << st.left(120).toStdString();
        }
    }
}

// Every statement a run makes of the steps is one the check of what a step needs weighs (its
// rights read from its form): one of a form it does not read would pass the check and stop its
// step half-way, for a right nobody weighed.
TEST(MigrationFilesTest, EveryStatementIsOneTheStepsCheckWeighs) {
    const QStringList unweighed = db::unweighedStatements(db::sourceSteps());
    EXPECT_TRUE(unweighed.isEmpty()) << "statements the check of what a step needs cannot weigh:\n"
                                     << unweighed.join(QLatin1Char('\n')).toStdString();
}

// The forms a next step's author may reach for, each a step of a tree of the test's own: the
// check weighs it, or the step files' test refuses it saying why.
struct NextForm {
    // A line break ends a statement here, because the test turns each one into ";" and a line
    // break. "CREATE USER ...\nGRANT ..." therefore becomes a step of two statements, and a single
    // statement must not be broken over lines.
    const char* statements;   // one a line
    // Only a part of the message, looked up with contains(), so it need not repeat the step's name
    // or the statement's number.
    const char* refused;      // why; nullptr: weighed
};

// Each entry becomes one step of main, numbered by its place: the first is 0002-form, after the
// baseline. The numbers are counted again when the answers are read, so entries can be added
// anywhere. A GRANT is judged within its own step, so an entry that grants to an account has to
// make that account on an earlier line of the same entry.
const NextForm kNextForms[] = {
    {"CREATE SQL SECURITY INVOKER VIEW v AS SELECT a FROM t", nullptr},
    {"CREATE OR REPLACE ALGORITHM = MERGE DEFINER = 'x'@'localhost' SQL SECURITY DEFINER VIEW v AS SELECT a FROM t", nullptr},
    {"CREATE EVENT IF NOT EXISTS e ON SCHEDULE EVERY 1 DAY DO DELETE FROM t WHERE a < 0", nullptr},
    {"CREATE SEQUENCE IF NOT EXISTS s", nullptr},
    {"CREATE OR REPLACE DEFINER = 'x'@'localhost' PROCEDURE p() SELECT 1", nullptr},
    {"CREATE OR REPLACE TRIGGER other.tg AFTER INSERT ON other.t FOR EACH ROW SET @a = NEW.a", nullptr},
    {"CREATE OR REPLACE TRIGGER other.tg AFTER INSERT ON t FOR EACH ROW SET @a = NEW.a", nullptr},
    {"CREATE OR REPLACE TRIGGER tg AFTER INSERT ON other.t FOR EACH ROW SET @a = NEW.a", "the trigger's own name without it"},
    {"CREATE USER IF NOT EXISTS 'x'@'localhost' ACCOUNT LOCK\nGRANT ALL PRIVILEGES ON * TO 'x'@'localhost'", nullptr},
    {"CREATE USER IF NOT EXISTS 'x'@'localhost'\nGRANT SELECT (a, b), UPDATE (b) ON t TO 'x'@'localhost'\nGRANT USAGE ON *.* TO 'x'@'localhost'", nullptr},
    {"INSERT INTO t (a) SELECT EXTRACT(YEAR FROM d.w) FROM other.w d", nullptr},
    {"ALTER TABLE t RENAME TO u", nullptr},
    {"/* the new table */ CREATE TABLE IF NOT EXISTS n (a INT)", "a comment inside the statement"},
    {"CREATE TABLE IF NOT EXISTS n (a INT) # the new table", "a comment inside the statement"},
    {"CREATE TABLE IF NOT EXISTS n (a INT) /*!50100 ENGINE=MyISAM */", "a comment the server runs"},
    {"ALTER IGNORE TABLE t ADD UNIQUE KEY IF NOT EXISTS ua (a)", "ALTER IGNORE TABLE drops the rows"},
    {"REVOKE SELECT ON * FROM 'tesron_gatilhos'@'localhost'", "a REVOKE fails where its account does not hold the right"},
    {"CREATE USER IF NOT EXISTS 'x'@'localhost'\nGRANT ALL ON *.* TO 'x'@'localhost'", "GRANT ALL ON *.*"},
    {"GRANT SELECT ON * TO 'y'@'localhost'", "a GRANT to y@localhost, which its step does not make first"},
    {"CREATE USER IF NOT EXISTS 'x'@'localhost'\nGRANT reader TO 'x'@'localhost'", "a GRANT of a role"},
    {"CREATE USER IF NOT EXISTS 'x'@'localhost'\nGRANT SELECT, CREATE USER ON * TO 'x'@'localhost'", "the right CREATE USER granted there"},
    {"ALTER TABLE other.t ADD COLUMN IF NOT EXISTS b INT NULL", "ALTER TABLE of a table named with its database"},
    {"ALTER TABLE t ADD PARTITION (PARTITION p2 VALUES LESS THAN (10))", "a clause of partitions"},
    {"ALTER TABLE t DISCARD TABLESPACE", "an ALTER TABLE clause the check does not read: DISCARD"},
    {"CREATE OR REPLACE TRIGGER one.tg AFTER INSERT ON two.t FOR EACH ROW SET @a = 1", "a trigger named in one database on a table of another"},
    {"SET GLOBAL event_scheduler = ON", "a form the check does not read"},
    {"LOAD DATA INFILE '/tmp/rows' INTO TABLE t", "a form the check does not read"},
    {"CREATE FUNCTION f RETURNS STRING SONAME 'f.so'", "a function of a library"},
    // Statements of several tables, each weighed on its own database.
    {"UPDATE t, other.t2 SET t.a = t2.a WHERE t2.a = t.a", nullptr},
    {"UPDATE t JOIN other.t2 o ON o.a = t.a SET o.a = t.a + 1", nullptr},
    {"UPDATE LOW_PRIORITY t AS x LEFT OUTER JOIN (other.t2 o JOIN other.t3 `p` USING (a)) ON o.a = x.a SET x.a = o.a, p.a = LEFT(x.a, 1)", nullptr},
    {"UPDATE t FORCE INDEX (PRIMARY) SET a = (SELECT MAX(a) FROM other.t2) ORDER BY a LIMIT 1", nullptr},
    {"DELETE t, o FROM t JOIN other.t2 o ON o.a = t.a WHERE o.a > 1", nullptr},
    {"DELETE FROM o.* USING other.t2 AS o STRAIGHT_JOIN t WHERE t.a = o.a", nullptr},
    {"DELETE other.t2 FROM other.t2 NATURAL JOIN t", nullptr},
    {"INSERT INTO t (a) SELECT o.a FROM (other.t2 o JOIN other.t3 p ON p.a = o.a) WHERE o.a IN (SELECT a FROM other.t4)", nullptr},
    {"UPDATE t, other.t2 SET x.a = 1", "an UPDATE that sets a column of x, a table its list does not name"},
    {"UPDATE t SET a + 1", "an UPDATE's SET the check does not read"},
    {"DELETE x FROM t JOIN other.t2 o ON o.a = t.a", "a DELETE from x, a table its list does not name"},
    {"DELETE t, o FROM t", "a DELETE from o, a table its list does not name"},
    {"DELETE FROM t, u", "a DELETE whose tables the check does not read"},
};

// All the forms go into one tree and are weighed by a single call; the messages are then shared
// out to their entries by step name. A form that is accepted must leave no message, and a refused
// one exactly one.
TEST(MigrationFilesTest, ANextStepOfAFormTheCheckDoesNotWeighIsRefusedSayingWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& p : db::setupPurposes()) QDir().mkpath(dir.path() + QLatin1Char('/') + db::folderOfPurpose(p));
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.path() + QStringLiteral("/main/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // The forms start at 0002 because number 1 has to be the baseline.
    write(QStringLiteral("0001-baseline.sql"), "CREATE TABLE IF NOT EXISTS t (a INT);\n");
    int number = 1;
    for (const NextForm& c : kNextForms)
        write(QStringLiteral("%1-form.sql").arg(++number, 4, 10, QLatin1Char('0')), QByteArray(c.statements).replace('\n', ";\n") + ";\n");
    // The reader has to accept every one of these files, or it would throw here and no form would
    // be judged. The refusals expected below are thus the check's and not the reader's.
    const QStringList said = db::unweighedStatements(db::readSteps(dir.path()));
    // Counted again from 1 in the same order as the writing loop, which is all that ties a message
    // to its entry.
    number = 1;
    for (const NextForm& c : kNextForms) {
        SCOPED_TRACE(c.statements);
        // The comma ends the step's name as the messages write it: "main/0002-form, " for the
        // first entry.
        const QString step = QStringLiteral("main/%1-form, ").arg(++number, 4, 10, QLatin1Char('0'));
        const QStringList about = said.filter(step);
        if (!c.refused) {
            EXPECT_TRUE(about.isEmpty()) << about.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        // One message even where the step has two statements: in the entry granting ALL ON *.*,
        // the CREATE USER before it must pass. It is an ASSERT because first() below needs a list
        // that is not empty.
        ASSERT_EQ(about.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(about.first().contains(QLatin1String(c.refused))) << about.first().toStdString() << "\n  lacks: " << c.refused;
    }
    EXPECT_TRUE(said.filter(QStringLiteral("0001-baseline")).isEmpty());
}

// A statement the check would read only the first part of is refused: two in one (a step built
// past the files' reader), a text that never closes.
TEST(MigrationFilesTest, AStatementThatHoldsAnotherIsRefused) {
    const struct {
        const char* statement;
        const char* refused;
    } cases[] = {
        {"INSERT INTO t (a) VALUES (1); DROP TABLE other.t9", "two statements in one"},
        {"INSERT INTO t (a) VALUES (\"it's\"); DROP TABLE other.t9", "two statements in one"},
        {"INSERT INTO t (a) VALUES ('it)", "a text, name or comment that never closes"},
        {"DROP TABLE `t", "a text, name or comment that never closes"},
    };
    // All the cases are statements of this one step, so the statement number in a message tells
    // which case it answers. The baseline beside it in the call has no statements and adds no
    // messages.
    db::Step step{2, QStringLiteral("0002-two"), QStringLiteral("0"), {}};
    for (const auto& c : cases) step.statements << QString::fromUtf8(c.statement);
    const QStringList said = db::unweighedStatements({{QStringLiteral("VANTORIS"), {db::Step{1, QStringLiteral("0001-baseline"), {}, {}}, step}}});
    // Exactly one message a case. It has to stop the test when the count is wrong, as the loop
    // indexes said by case.
    ASSERT_EQ(said.size(), std::size(cases)) << said.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // Messages count statements from 1, so case 0 is "statement 1".
        EXPECT_TRUE(said[i].startsWith(QStringLiteral("main/0002-two, statement %1: ").arg(i + 1))) << said[i].toStdString();
        EXPECT_TRUE(said[i].contains(QLatin1String(cases[i].refused))) << said[i].toStdString() << "\n  lacks: " << cases[i].refused;
    }
}

// A step file is split where the server's client ends a statement: at a ';' outside its texts
// (either quote, with their backslash escapes and doubled quotes), names and comments. A "-- "
// comment is dropped, the others stay in their statement for the check to see.
TEST(MigrationFilesTest, AStepFileIsSplitWhereTheServerEndsItsStatements) {
    // The expected texts are exact: blanks at the ends and the closing ';' are gone, while
    // everything inside is kept. For dashes inside a statement only the comment goes, not its
    // indentation or line break, so "INSERT INTO t\n  -- it's; done\nVALUES (1);" comes out as
    // "INSERT INTO t\n  \nVALUES (1)".
    const struct {
        const char* name;
        const char* text;
        QStringList statements;
    } cases[] = {
        {"a double-quoted apostrophe", "INSERT INTO t (a) VALUES (\"it's\");\nDROP TABLE other.t9;\n",
         {"INSERT INTO t (a) VALUES (\"it's\")", "DROP TABLE other.t9"}},
        {"a quote in a name", "ALTER TABLE t ADD COLUMN `o'k` INT;\nDROP TABLE other.t9;\n", {"ALTER TABLE t ADD COLUMN `o'k` INT", "DROP TABLE other.t9"}},
        {"a doubled quote and a ';' in a text", "INSERT INTO t VALUES ('it''s; \"ok');\nDROP TABLE u;", {"INSERT INTO t VALUES ('it''s; \"ok')", "DROP TABLE u"}},
        {"escaped quotes", "INSERT INTO t VALUES ('a\\';b', \"c\\\";d\");\nDROP TABLE u;", {"INSERT INTO t VALUES ('a\\';b', \"c\\\";d\")", "DROP TABLE u"}},
        {"a backslash in a name escapes nothing", "ALTER TABLE t ADD COLUMN `a\\` INT;\nDROP TABLE u;", {"ALTER TABLE t ADD COLUMN `a\\` INT", "DROP TABLE u"}},
        {"a doubled backtick", "CREATE TABLE `a``;b` (c INT);DROP TABLE u;", {"CREATE TABLE `a``;b` (c INT)", "DROP TABLE u"}},
        {"a comment of dashes", "INSERT INTO t VALUES (1); -- it's; done\nDROP TABLE u;", {"INSERT INTO t VALUES (1)", "DROP TABLE u"}},
        {"a comment of dashes inside a statement", "INSERT INTO t\n  -- it's; done\nVALUES (1);", {"INSERT INTO t\n  \nVALUES (1)"}},
        {"a comment of a hash", "INSERT INTO t VALUES (1) # it's; done\n;DROP TABLE u;", {"INSERT INTO t VALUES (1) # it's; done", "DROP TABLE u"}},
        {"a block comment", "INSERT INTO t VALUES (1) /* it's;\n done */;\nDROP TABLE u;", {"INSERT INTO t VALUES (1) /* it's;\n done */", "DROP TABLE u"}},
        {"a text over lines", "INSERT INTO t VALUES ('a\n-- b;\n\nc');\nDROP TABLE u;", {"INSERT INTO t VALUES ('a\n-- b;\n\nc')", "DROP TABLE u"}},
        {"comment lines before a statement", "-- first\n\n-- the second's\nCREATE TABLE a (b INT);\n", {"CREATE TABLE a (b INT)"}},
        {"dashes without a blank", "SELECT 1--1;", {"SELECT 1--1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A script that names no database has its statements filed under VANTORIS, so that is the
        // key to read. With another key value() would return an empty list.
        EXPECT_EQ(db::parseSqlScript(QString::fromUtf8(c.text)).statements.value(QStringLiteral("VANTORIS")), c.statements);
    }
    // What never closes would take the statements after it in: the file is refused, by its name
    // and the statement's number.
    const struct {
        // The refused text is what follows the file's path and a comma. The number counts the
        // statement being read when the trouble is met: in the first case the CREATE TABLE has
        // ended properly, so the open quote is in statement 2.
        const char* text;
        const char* refused;
    } unread[] = {
        {"CREATE TABLE a (b INT);\nINSERT INTO t VALUES (\"it's);\nDROP TABLE u;\n", "statement 2: a text opened with \" that never closes"},
        {"DROP TABLE `u;\n", "statement 1: a name opened with ` that never closes"},
        {"DROP TABLE u /* gone;\n", "statement 1: a comment opened with /* that never closes"},
        {"CREATE TABLE a (b INT);\ndelimiter $$\nCREATE TABLE c (d INT)$$\n", "statement 2: a DELIMITER line"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.path() + QStringLiteral("/main"));
    for (const auto& c : unread) {
        SCOPED_TRACE(c.text);
        QFile f(dir.path() + QStringLiteral("/main/0001-baseline.sql"));
        // The same file serves all the cases; Truncate keeps the end of a longer earlier text from
        // staying behind a shorter one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        // Closed by hand, since f is still in scope when readSteps opens the file and its buffered
        // text must be on disk by then.
        f.close();
        try {
            db::readSteps(dir.path());
            // Reached only if readSteps returned. Without it a file that is wrongly accepted would
            // pass the test, as the only other check is in the catch.
            ADD_FAILURE() << "the file was read";
        } catch (const db::SqlError& e) {
            // The path comes first in the message, so a refusal of some other file would not
            // match.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(f.fileName() + QStringLiteral(", ") + QString::fromUtf8(c.refused))) << e.what();
        }
    }
}

TEST(MigrationFilesTest, TheProgramIsBuiltWithItsTreesSteps) {
    for (const QString& p : db::setupPurposes()) {
        QStringList tree;
        for (const db::Step& s : db::sourceSteps().value(p)) tree << s.name;
        // Compares names, number and order at once: a step added, removed or moved on one side
        // alone fails.
        EXPECT_EQ(db::builtStepNames(p), tree) << p.toStdString();
    }
}

// The baseline's structure reads back as the very statements it holds.
TEST(MigrationFilesTest, TheBaselineIsWrittenAsTheServerWritesItsStructure) {
    // Only tables and triggers are compared; other statements of the baseline are left out of the
    // list.
    static const QRegularExpression shape(QStringLiteral(R"(^\s*CREATE (TABLE|TRIGGER)\s)"));
    for (const QString& p : db::setupPurposes()) {
        QStringList shapes;
        // The list is held here: the loop would read the baseline out of a copy already gone.
        const QVector<db::Step> steps = db::sourceSteps().value(p);
        for (const QString& st : steps.first().statements)
            if (shape.match(st).hasMatch()) shapes << st.trimmed();
        ASSERT_FALSE(shapes.isEmpty()) << p.toStdString();
        // The text must survive parsing and writing without a difference, order included. A table
        // added to the baseline by hand therefore has to be written just as structureStatements
        // writes it, down to its blanks.
        EXPECT_EQ(db::structureStatements(db::parseStructure(shapes)), shapes) << p.toStdString();
    }
}

// A step mended in place after its release: a database that records the checksum it was
// released with is one of its, in that database only; any other checksum is another file's.
TEST(MigrationFilesTest, AStepsEarlierReleasedChecksumIsItsOwnAndNoOtherIs) {
    const QString released = QStringLiteral("7c009b56980941ae7c338945fb66788d152150748efc034ac68f1c1832b1621e");
    const QHash<QString, QString> main = db::builtStepChecksums(QStringLiteral("VANTORIS"));
    const QHash<QString, QString> doc = db::builtStepChecksums(QStringLiteral("VANTORIS_DOC"));
    const QString baseline = QStringLiteral("0001-baseline");
    // files holds the checksums of the program's own steps for one database, and recorded is what
    // that database noted when it took the baseline. altered tells whether the two should be
    // reported as different files.
    struct Case {
        const char* what;
        QHash<QString, QString> files;
        QString recorded;
        bool altered;
    };
    const Case cases[] = {
        {"the file's own checksum", main, main.value(baseline), false},
        {"the checksum main's baseline was released with", main, released, false},
        {"that checksum on another database's baseline", doc, released, true},
        {"a checksum no release had", main, QString(64, QLatin1Char('a')), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No database name is passed, so files alone tells compareSteps whose baseline it is. The
        // second and third cases show it: the same recorded checksum is accepted with main's files
        // and reported with those of VANTORIS_DOC.
        const db::VersionGap g = db::compareSteps({baseline}, {{1, baseline, c.recorded}}, c.files);
        EXPECT_EQ(!g.altered.isEmpty(), c.altered);
    }
}

TEST(MigrationFilesTest, ADatabaseIsBehindWhileItLacksAStepAndAheadWhenItRecordsAnUnknownOne) {
    const QStringList known{QStringLiteral("0001-baseline"), QStringLiteral("0002-b"), QStringLiteral("0003-c")};
    // Numbers the names from 1 in the order given and leaves the checksums empty. As compareSteps
    // is also called without the files' checksums, these cases turn on the names.
    auto applied = [](std::initializer_list<const char*> names) {
        QVector<db::AppliedStep> out;
        int n = 0;
        for (const char* name : names) out.push_back({++n, QString::fromLatin1(name), QString()});
        return out;
    };
    // An empty firstMissing or unknown means that there is none.
    struct Case {
        QVector<db::AppliedStep> applied;
        QString firstMissing;
        int missing;
        QString unknown;
    };
    // With only 0001-baseline applied, 0002-b is the first missing and 0002-b and 0003-c make 2.
    // In the last case 0003-c is missing and 0003-other is unknown, though both have number 3:
    // steps are told apart by name, not by number.
    const Case cases[] = {
        {applied({"0001-baseline", "0002-b", "0003-c"}), QString(), 0, QString()},
        {applied({}), QStringLiteral("0001-baseline"), 3, QString()},
        {applied({"0001-baseline"}), QStringLiteral("0002-b"), 2, QString()},
        {applied({"0001-baseline", "0002-b", "0003-c", "0004-d"}), QString(), 0, QStringLiteral("0004-d")},
        // Two versions that each added their own third step.
        {applied({"0001-baseline", "0002-b", "0003-other"}), QStringLiteral("0003-c"), 1, QStringLiteral("0003-other")},
    };
    for (const Case& c : cases) {
        const db::VersionGap g = db::compareSteps(known, c.applied);
        EXPECT_EQ(g.firstMissing, c.firstMissing);
        EXPECT_EQ(g.missing, c.missing);
        // behind() and ahead() are checked separately because they do not exclude each other; the
        // last case is both at once.
        EXPECT_EQ(g.behind(), c.missing > 0);
        EXPECT_EQ(g.unknown, c.unknown);
        EXPECT_EQ(g.ahead(), !c.unknown.isEmpty());
    }
}

} // namespace
