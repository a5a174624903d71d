// The fit check the schema's steps make before they change a column: for each change of type,
// width, members or character set, the rows it names are the rows whose value would not read
// back as it was, and every other row goes through the change unchanged on the server; for a
// unique key compared otherwise, the rows it names are the rows the server would stop on.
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

// One value a case stores in the table, pasted unquoted into an INSERT, so it carries its own
// quotes and may be an expression such as REPEAT('É', 65535). In a KeyCase the literal holds two
// values, for c and n.
struct Value {
    const char* literal;   // as SQL writes it
    // False puts the row's id into the list the condition must name. In a KeyCase it marks a row
    // that clashes with another row, so both rows of a clash carry it.
    bool fits;
};

// One change of column c, run against the server: `from` creates the column, `values` become rows
// 1, 2, 3 and so on, and `to` is pasted into the ALTER. The cases are written as positional
// initializers, so the order of the fields matters: a trailing `false, "", true` means numeric,
// table, convert.
struct Case {
    const char* what;
    const char* from;
    const char* to;   // the column's new definition; with `convert`, the set (and COLLATE) the table converts to
    std::vector<Value> values;
    // Needed because '1.5' read back from a decimal(6,2) is 1.50: the same number, but other
    // characters.
    bool numeric = false;   // the new type is a number: a value is kept when it is the same number
    const char* table = "";   // the table's options, where its set is not the database's
    bool convert = false;     // ALTER TABLE ... CONVERT TO CHARACTER SET `to`
};

// The values sit at the edges of what a type holds. A decimal(6,2) has four digits before the
// point, so '9999.99' fits and '10000' does not. Widths count characters, so 'ÁÉÍÓÚ', ten bytes in
// utf8mb4, fits a varchar(5). 65535 'É' fill a latin1 TEXT to its last byte but need 131070 bytes
// in utf8mb4, hence the larger type. A case that loses something needs at least one value marked
// false, since the test takes a case with none for a change that holds everything.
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
        {"a text becoming an ENUM, whose members are written in one case and end in no space",
         "varchar(10) DEFAULT NULL",
         "enum('A','B') DEFAULT NULL",
         {{"'A'", true}, {"'a'", false}, {"'X'", false}, {"''", false}, {"'A '", false}},
         false},
        {"a character set without a place for every character",
         "varchar(20) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci DEFAULT NULL",
         "varchar(20) CHARACTER SET latin1 COLLATE latin1_swedish_ci DEFAULT NULL",
         {{"'JOÃO'", true}, {"'AÇÚCAR'", true}, {"'Ω'", false}, {"'CAFÉ ☕'", false}},
         false},
        {"a character set only the change names, over a column in its table's",
         "varchar(60) DEFAULT NULL",
         "varchar(60) CHARACTER SET latin1 DEFAULT NULL",
         {{"'CAFÉ ☕😀'", false}, {"'CAFÉ'", true}, {"'JOÃO'", true}, {"NULL", true}},
         false},
        {"a character set only the column names: the change gives it its table's",
         "varchar(20) CHARACTER SET utf8mb4 DEFAULT NULL",
         "varchar(20) DEFAULT NULL",
         {{"'Ω'", false}, {"'AÇÚCAR'", true}},
         false,
         "DEFAULT CHARSET=latin1"},
        {"a collation named alone brings its character set",
         "varchar(20) DEFAULT NULL",
         "varchar(20) COLLATE latin1_bin DEFAULT NULL",
         {{"'😀'", false}, {"'É'", true}},
         false},
        {"a collation alone changes no stored value",
         "varchar(20) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin DEFAULT NULL",
         "varchar(20) CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci DEFAULT NULL",
         {{"'a'", true}, {"'A'", true}, {"'ß '", true}},
         false},
        {"the table converted to a set without a place for every character",
         "varchar(20) DEFAULT NULL",
         "latin1",
         {{"'Ω'", false}, {"'ÁGUA'", true}, {"NULL", true}},
         false, "", true},
        {"an ENUM converted: a member's character without a place",
         "enum('A','Ω') DEFAULT NULL",
         "latin1",
         {{"'Ω'", false}, {"'A'", true}},
         false, "", true},
        {"a column naming a set of its own is converted too",
         "varchar(20) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin DEFAULT NULL",
         "latin1 COLLATE latin1_bin",
         {{"'😀'", false}, {"'ã'", true}},
         false, "", true},
        {"a TEXT converted to wider characters is made larger, to hold as many",
         "text DEFAULT NULL",
         "utf8mb4",
         {{"REPEAT('É', 65535)", true}, {"'A'", true}},
         false, "DEFAULT CHARSET=latin1", true},
        {"a table converted to its own set takes the set's default collation, with every value",
         "varchar(20) DEFAULT NULL",
         "utf8mb4",
         {{"'MAßA'", true}, {"'a'", true}},
         false, "", true},
        {"a CHAR reads a text back without its trailing spaces",
         "varchar(60) DEFAULT NULL",
         "char(60) DEFAULT NULL",
         {{"'ABERTO   '", false}, {"'   '", false}, {"'ABERTO'", true}, {"'  ABERTO'", true}, {"'ABERTO\\t'", true}, {"''", true}, {"NULL", true}},
         false},
        {"a CHAR from a TEXT",
         "text DEFAULT NULL",
         "char(10) DEFAULT NULL",
         {{"'A '", false}, {"'ABCDEFGHIJK'", false}, {"'A'", true}},
         false},
        {"a BINARY pads a shorter value with zero bytes",
         "varbinary(4) DEFAULT NULL",
         "binary(4) DEFAULT NULL",
         {{"'AB'", false}, {"''", false}, {"'ABCD'", true}, {"NULL", true}},
         false},
        {"a wider BINARY pads every value",
         "binary(2) DEFAULT NULL",
         "binary(4) DEFAULT NULL",
         {{"'AB'", false}, {"'A'", false}, {"NULL", true}},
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
    // These pairs are judged from the two definitions alone, with no server. Some sit right at the
    // limit: an int has up to ten digits, which is what a decimal(12,2) leaves before the point,
    // and decimal(10,2) and decimal(12,4) both leave eight. In enum('A','BB') the longest member
    // has two characters, so varchar(2) is enough.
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
        {"char(10) DEFAULT NULL", "varchar(10) DEFAULT NULL"},
        {"char(5) DEFAULT NULL", "char(10) DEFAULT NULL"},
        {"binary(4) DEFAULT NULL", "varbinary(4) DEFAULT NULL"},
        {"varbinary(4) DEFAULT NULL", "varbinary(8) DEFAULT NULL"},
    };
    for (const auto& c : safe) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // Neither side is placed in a table here, so where both leave the character set out they
        // must be taken as having the same one, as in varchar(20) to varchar(500).
        const db::ColumnType from = db::parseColumnType(QString::fromUtf8(c.from)), to = db::parseColumnType(QString::fromUtf8(c.to));
        // The new type comes first and the old one second. Swapped, the check would ask about the
        // opposite change, and varchar(500) to varchar(20) does not hold everything.
        EXPECT_TRUE(db::holdsEvery(to, from));
        EXPECT_EQ(db::misfitCondition(QStringLiteral("`c`"), to, from).toStdString(), "");
    }
    // The members are read as written, a quote inside one included.
    const db::ColumnType e = db::parseColumnType(QStringLiteral("enum('A','D''AGUA','C,D') CHARACTER SET latin1 NOT NULL"));
    EXPECT_EQ(e.family, QStringLiteral("enum"));
    // Members keep their outer quotes and the doubled quote inside, and the comma within 'C,D'
    // does not split it in two. They can therefore be compared as text with the members of another
    // definition.
    EXPECT_EQ(e.members, (QStringList{QStringLiteral("'A'"), QStringLiteral("'D''AGUA'"), QStringLiteral("'C,D'")}));
    EXPECT_EQ(e.charset, QStringLiteral("latin1"));
    EXPECT_TRUE(e.notNull);
    // The target has no 'D''AGUA', so a row holding that member would have nowhere to go.
    EXPECT_FALSE(db::holdsEvery(db::parseColumnType(QStringLiteral("enum('A','C,D')")), e));
    // A set one side names and the other leaves to a table the check is not told is weighed,
    // never taken for the same one.
    const db::ColumnType unnamed = db::parseColumnType(QStringLiteral("varchar(20)")),
                         latin1 = db::parseColumnType(QStringLiteral("varchar(20) CHARACTER SET latin1"));
    // The old column's set is unknown here, so it might hold characters latin1 has no place for.
    EXPECT_FALSE(db::holdsEvery(latin1, unnamed));
    // With one set unknown the condition falls back to naming all rows with a value. NULL is left
    // out because it has no characters to lose.
    EXPECT_EQ(db::misfitCondition(QStringLiteral("`c`"), unnamed, latin1).toStdString(), "(`c` IS NOT NULL)");
}

// Gives each test an empty database of its own and a way to run SQL that reports its failures. The
// tests make their table `t` inside that database, and it is dropped again even when a test stops
// at a failed ASSERT.
class ColumnFitOnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time on one server out of each
        // other's database.
        database = QStringLiteral("fit%1").arg(::getpid());
        // A run that ended before its TearDown may have left a database under this name, since
        // process ids come round again, and CREATE DATABASE would then fail.
        dropDatabase(database);
        // Tables and columns that name no set take this one, so the cases depend on it. Under
        // utf8mb4_unicode_ci 'ß' equals 'ss', which lets 'MASA' and 'MAßA' stand together in a
        // unique key until the conversion changes the collation.
        run(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(database));
    }
    void TearDown() override { QSqlQuery(TestDatabase::admin()).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database)); }
    // Records a failure and carries on, because gtest's fatal assertions work only in functions
    // that return void. A query that failed has no row to read, which is why callers wrap next()
    // in ASSERT_TRUE before they use a value.
    QSqlQuery run(const QString& sql) {
        QSqlQuery q(TestDatabase::admin());
        if (!q.exec(sql)) ADD_FAILURE() << q.lastError().text().toStdString() << " [" << sql.toStdString() << "]";
        return q;
    }
    QString database;
};

// A case's column before and after, as the steps weigh them: in the table `t` the case made,
// whose text the server keeps as its options say.
std::pair<db::ColumnType, db::ColumnType> weighed(const QString& database, const char* from, const char* to, bool convert) {
    // The order is from the outside in: the server's defaults, then the table's options over them,
    // then what the column itself names. The table is read from the server, so this must be called
    // after `t` is created and before it is altered.
    const db::TextDefaults server = db::serverTextDefaults(TestDatabase::admin());
    const db::Structure s = db::readStructure(TestDatabase::admin(), database);
    const db::TextDefaults text = db::tableTextDefaults(server, s.tables.value(s.table(QStringLiteral("t"))).options);
    const db::ColumnType was = db::inTable(db::parseColumnType(QString::fromUtf8(from)), text);
    // "latin1 COLLATE latin1_bin" gives the set and the collation. "utf8mb4" gives one part, and
    // value(1) is then an empty string, meaning that no collation was named.
    const QStringList convertTo = QString::fromUtf8(to).split(QStringLiteral(" COLLATE "));
    // A conversion is worked out from the old column, because the new type can depend on it: a
    // latin1 TEXT converted to utf8mb4 becomes a larger type, although the statement names only a
    // set.
    return {was, convert ? db::converted(was, convertTo.value(0), convertTo.value(1), server)
                         : db::inTable(db::parseColumnType(QString::fromUtf8(to)), text)};
}

// Each case against the server itself: the condition names exactly the values the table says do
// not fit, the change then goes through in the steps' strict session with every other value
// reading back as it was (every character and byte), and the column ends in the set and
// collation the check weighed.
TEST_F(ColumnFitOnTheServer, TheRowsNamedAreTheRowsTheChangeWouldAlter) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const QString t = QStringLiteral("`%1`.t").arg(database);
        // The cases share one database and the same two table names, so what the case before left
        // behind has to go first.
        run(QStringLiteral("DROP TABLE IF EXISTS %1, `%2`.was").arg(t, database));
        run(QStringLiteral("CREATE TABLE %1 (id INT NOT NULL PRIMARY KEY, c %2) ENGINE=InnoDB %3").arg(t, QString::fromUtf8(c.from), QString::fromUtf8(c.table)));
        // Weighed while the column still has its old definition, before the ALTER further down.
        const auto [from, to] = weighed(database, c.from, c.to, c.convert);
        QStringList expected;
        for (size_t i = 0; i < c.values.size(); ++i) {
            // Ids count from 1 in the order of the values. In the first case the values from 'NAO
            // E NUMERO' on do not fit, so the expected list is 5,6,7,8,9,10,11. The literal is
            // filled in last, so a percent sign in it could not be taken for a placeholder.
            run(QStringLiteral("INSERT INTO %1 (id, c) VALUES (%2, %3)").arg(t).arg(i + 1).arg(QString::fromUtf8(c.values[i].literal)));
            if (!c.values[i].fits) expected << QString::number(i + 1);
        }
        // holdsEvery and misfitCondition must give the same answer: a change that holds everything
        // has an empty condition, and any other has one.
        EXPECT_EQ(db::holdsEvery(to, from), expected.isEmpty());
        const QString condition = db::misfitCondition(QStringLiteral("`c`"), to, from);
        // An ASSERT, since the rest of the case makes no sense with the wrong kind of condition.
        // It ends the whole test, so the cases after this one do not run.
        ASSERT_EQ(condition.isEmpty(), expected.isEmpty()) << condition.toStdString();
        if (!condition.isEmpty()) {
            // Ordered by id to match the expected list, which is built in ascending order, so the
            // two compare as plain text. When no row matches, GROUP_CONCAT still returns one row
            // holding NULL, which reads as an empty string.
            QSqlQuery named = run(QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM %1 WHERE %2").arg(t, condition));
            ASSERT_TRUE(named.next());
            EXPECT_EQ(named.value(0).toString().toStdString(), expected.join(QLatin1Char(',')).toStdString()) << condition.toStdString();
            // The rows it does not name go through the change as they were.
            run(QStringLiteral("DELETE FROM %1 WHERE %2").arg(t, condition));
        }
        // The copy has to be taken after the named rows are deleted and before the ALTER, so that
        // it holds exactly the rows that must survive, with their old values and the old column
        // type.
        run(QStringLiteral("CREATE TABLE `%1`.was ENGINE=InnoDB AS SELECT * FROM %2").arg(database, t));
        // In a strict session the server refuses a value it cannot keep instead of altering it
        // with a warning, so a misfit the condition missed can also show up as a failed ALTER.
        run(db::stepSessionStatement());
        run(c.convert ? QStringLiteral("ALTER TABLE %1 CONVERT TO CHARACTER SET %2").arg(t, QString::fromUtf8(c.to))
                      : QStringLiteral("ALTER TABLE %1 MODIFY COLUMN c %2").arg(t, QString::fromUtf8(c.to)));
        // Puts the session back to the server's own mode, so that the next case creates and fills
        // its table under the same rules as the first.
        run(QStringLiteral("SET SESSION sql_mode = DEFAULT"));
        // Binary values are compared as raw bytes, because converting them to utf8mb4 would read
        // them as characters, which arbitrary bytes need not be.
        const bool bytes = to.family.contains(QLatin1String("binary")) || to.family.endsWith(QLatin1String("blob"));
        // HEX keeps the collation out of the comparison, under which 'a' could equal 'A' or 'a '
        // equal 'a'. Text is first brought to one set, because 'É' is C9 in latin1 and C389 in
        // utf8mb4. The <=> operator treats two NULLs as equal and NULL against a value as
        // different; a plain = would give NULL there, and the WHERE would pass over a value that
        // had turned into NULL.
        const QString same = c.numeric ? QStringLiteral("t.c <=> w.c")
                             : bytes   ? QStringLiteral("HEX(t.c) <=> HEX(w.c)")
                                       : QStringLiteral("HEX(CONVERT(t.c USING utf8mb4)) <=> HEX(CONVERT(w.c USING utf8mb4))");
        // Starts from the copy, so a row that is gone from `t` joins as NULL and counts as changed
        // if it had a value.
        QSqlQuery changed = run(QStringLiteral("SELECT COUNT(*), GROUP_CONCAT(w.id) FROM `%1`.was w LEFT JOIN %2 t ON t.id = w.id WHERE NOT (%3)")
                                    .arg(database, t, same));
        ASSERT_TRUE(changed.next());
        EXPECT_EQ(changed.value(0).toInt(), 0) << "rows changed though not named: " << changed.value(1).toString().toStdString();
        // Numbers, dates and binaries have no set or collation and the server reports NULL for
        // them. IFNULL turns that into the empty strings a ColumnType without them is expected to
        // hold.
        QSqlQuery made = run(QStringLiteral("SELECT DATA_TYPE, IFNULL(CHARACTER_SET_NAME, ''), IFNULL(COLLATION_NAME, '') FROM information_schema.COLUMNS"
                                            " WHERE TABLE_SCHEMA = '%1' AND TABLE_NAME = 't' AND COLUMN_NAME = 'c'")
                                 .arg(database));
        ASSERT_TRUE(made.next());
        // Compared as one string, such as "varchar latin1 latin1_swedish_ci" for a column that
        // names only latin1. This shows that the defaults filled in by the check are the ones the
        // server applied.
        EXPECT_EQ((QStringList{made.value(0).toString(), made.value(1).toString(), made.value(2).toString()}.join(QLatin1Char(' ')).toStdString()),
                  (QStringList{to.family, to.charset, to.collation}.join(QLatin1Char(' ')).toStdString()))
            << "the column the server made is not the one the check weighed";
    }
}

// A unique key over a column whose collation or set a change makes compare otherwise: the rows
// named are those the key would then hold as one value, which stop the server's change, and
// without them it goes through.
struct KeyCase {
    // The rows must be distinct under the old collation, or the unique key would already refuse
    // the INSERTs.
    const char* what;
    const char* from;
    const char* to;   // as in Case
    std::vector<Value> values;   // of (c, n); one that does not fit is one the key would take for another
    // With 3 the key is on c(3), so 'abc1' and 'ABC2' meet as 'abc' and 'ABC', which are one value
    // once the collation ignores case.
    int prefix = 0;              // the characters of c the key takes; 0: all
    bool withN = false;          // the key is (c, n)
    const char* table = "";
    bool convert = false;
};

// Here a row is judged against the other rows, not by its own value. The server is asked twice: it
// must refuse the change while the clashing rows are there, and accept the same statement once
// they are deleted.
TEST_F(ColumnFitOnTheServer, TheRowsAKeyWouldTakeForOneAreNamed) {
    // Rows with a NULL in the key never clash, so the two NULL rows of the first case stay. In the
    // case with a prefix, rows 1 and 2 share 'abc' and n = 1 and are named; row 3 has n = 2 and
    // row 4 starts with 'abd', so each stands apart.
    const KeyCase keyCases[] = {
        {"a collation blind to case",
         "varchar(10) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin DEFAULT NULL",
         "varchar(10) CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci DEFAULT NULL",
         {{"'a', NULL", false}, {"'A', NULL", false}, {"'b', NULL", true}, {"NULL, NULL", true}, {"NULL, NULL", true}}},
        {"a table converted to its own set without a collation: its default takes 'ß' for 's'",
         "varchar(10) DEFAULT NULL",
         "utf8mb4",
         {{"'MASA', NULL", false}, {"'MAßA', NULL", false}, {"'RUA', NULL", true}},
         0, false, "", true},
        {"latin1's 'ä' is an 'a' in utf8mb4's default collation",
         "varchar(10) DEFAULT NULL",
         "varchar(10) CHARACTER SET utf8mb4 DEFAULT NULL",
         {{"'ä', NULL", false}, {"'a', NULL", false}, {"'b', NULL", true}},
         0, false, "DEFAULT CHARSET=latin1"},
        {"a collation that pads takes 'a ' for 'a'",
         "varchar(10) CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin DEFAULT NULL",
         "varchar(10) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin DEFAULT NULL",
         {{"'a', NULL", false}, {"'a ', NULL", false}, {"'b', NULL", true}}},
        {"a key on the first characters, with another column",
         "varchar(10) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin DEFAULT NULL",
         "varchar(10) CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci DEFAULT NULL",
         {{"'abc1', 1", false}, {"'ABC2', 1", false}, {"'abc3', 2", true}, {"'abd', 1", true}},
         3, true},
        {"a collation that tells more apart",
         "varchar(10) CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci DEFAULT NULL",
         "varchar(10) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin DEFAULT NULL",
         {{"'a', NULL", true}, {"'b', NULL", true}}},
    };
    const QString t = QStringLiteral("`%1`.t").arg(database);
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.what);
        run(QStringLiteral("DROP TABLE IF EXISTS %1").arg(t));
        // Gives "c", or "c(3), n" for a prefix of 3 with the second column.
        const QString key = (c.prefix ? QStringLiteral("c(%1)").arg(c.prefix) : QStringLiteral("c")) + (c.withN ? QStringLiteral(", n") : QString());
        run(QStringLiteral("CREATE TABLE %1 (id INT NOT NULL PRIMARY KEY, c %2, n INT NULL, UNIQUE KEY k (%3)) ENGINE=InnoDB %4")
                .arg(t, QString::fromUtf8(c.from), key, QString::fromUtf8(c.table)));
        const auto [from, to] = weighed(database, c.from, c.to, c.convert);
        // The part carries the old and new type of c and the same prefix as the key in the table,
        // since the condition must compare just the characters the key compares.
        QVector<db::KeyPart> parts{{QStringLiteral("`c`"), from, to, c.prefix}};
        // The change does not touch n, so its part has empty types, but it still has to be listed:
        // without it 'abc3', 2 would be named along with 'abc1', 1.
        if (c.withN) parts.push_back({QStringLiteral("`n`"), {}, {}});
        QStringList expected;
        for (size_t i = 0; i < c.values.size(); ++i) {
            run(QStringLiteral("INSERT INTO %1 (id, c, n) VALUES (%2, %3)").arg(t).arg(i + 1).arg(QString::fromUtf8(c.values[i].literal)));
            if (!c.values[i].fits) expected << QString::number(i + 1);
        }
        const QString condition = db::keyClashCondition(t, parts);
        // Unlike the check on single values, a condition is expected even where no rows clash, as
        // in the last case. It then matches no row, and the empty result equals the empty expected
        // list.
        ASSERT_FALSE(condition.isEmpty());
        QSqlQuery named = run(QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM %1 WHERE %2").arg(t, condition));
        ASSERT_TRUE(named.next());
        EXPECT_EQ(named.value(0).toString().toStdString(), expected.join(QLatin1Char(',')).toStdString()) << condition.toStdString();
        const QString alter = c.convert ? QStringLiteral("ALTER TABLE %1 CONVERT TO CHARACTER SET %2").arg(t, QString::fromUtf8(c.to))
                                        : QStringLiteral("ALTER TABLE %1 MODIFY COLUMN c %2").arg(t, QString::fromUtf8(c.to));
        // A query of its own instead of run(), which would record the refusal expected here as a
        // failure.
        QSqlQuery q(TestDatabase::admin());
        if (!expected.isEmpty()) {
            EXPECT_FALSE(q.exec(alter)) << "the server made the change over the rows named";
            // 1062 is the server's error for a duplicate entry. Checking it shows that the key
            // stopped the change, and not a mistake in the statement.
            EXPECT_EQ(q.lastError().nativeErrorCode().toStdString(), "1062") << q.lastError().text().toStdString();
            // The refused ALTER left the table as it was, so the named rows can now be removed and
            // the statement tried again on the rest.
            run(QStringLiteral("DELETE FROM %1 WHERE id IN (%2)").arg(t, expected.join(QLatin1Char(','))));
        }
        // Must succeed on what remains. Where nothing clashed, this is the first and only attempt.
        run(alter);
    }
}

} // namespace
