// What the baseline makes of a database that some older version left: the statements, worked out
// from the two structures alone.
#include "db/Migrations.h"

#include <gtest/gtest.h>

namespace {

// Feeds pairs of hand-written structures to db::bringForward and compares the statements it
// returns, as text, with those expected; no server is contacted. The live side is parsed here from
// CREATE statements, while the wanted side travels as the statements of a db::Step. Statements
// that prepare the old database come first in that step, then the tables and triggers of the
// structure. The last two tests cover triggers that cannot be seen and baselines that are refused.
db::Structure shapes(const QStringList& statements) { return db::parseStructure(statements); }

db::Step baselineOf(const QStringList& statements) {
    static int n = 0;
    db::Step s;
    s.number = 1;
    s.name = QStringLiteral("0001-baseline");
    // The counter gives each call a checksum of its own (bring-forward-case-1, then -2), so two
    // baselines never share one, even with equal statements.
    s.checksum = QStringLiteral("bring-forward-case-%1").arg(++n);
    s.statements = statements;
    return s;
}

// The leading parenthesis closes the one table() opens, so this text is only valid SQL after a
// list of elements.
const QString kOptions = QStringLiteral(") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci");

// Elements are joined one to a line, columns before keys. For `u` with `A` and its primary key the
// text runs: CREATE TABLE `u` (, the column, a comma, PRIMARY KEY (`A`), then the options.
// Expected results reuse this helper, because a missing table must come back exactly as the
// baseline wrote it.
QString table(const QString& name, const QStringList& elements) {
    return QStringLiteral("CREATE TABLE `%1` (\n  %2\n").arg(name, elements.join(QStringLiteral(",\n  "))) + kOptions;
}

TEST(BringForwardTest, EachDifferenceBecomesTheStatementThatMendsItAndNothingElseIsTouched) {
    struct Case {
        const char* name;
        // The preparation holds the baseline's statements that go ahead of its structure; the
        // reference is the structure wanted afterwards.
        QStringList live, reference, preparation;
        QStringList expected;
    };
    // Differences are those left once the preparation has run. In the case with six preparation
    // statements, three name things the live side lacks and drop out. The CHANGE COLUMN that stays
    // already turns `OLD` into `NEW`, so no second ALTER follows. The index `gone` goes only
    // because the preparation names it: an index merely unknown to the baseline is kept, as
    // `ix_other` shows.
    const Case cases[] = {
        {"a missing column goes after its predecessor, a missing index is added",
         {table("t", {"`A` int(11) NOT NULL", "`C` int(11) DEFAULT NULL", "PRIMARY KEY (`A`)"})},
         {table("t", {"`A` int(11) NOT NULL", "`B` varchar(20) DEFAULT NULL", "`C` int(11) DEFAULT NULL", "PRIMARY KEY (`A`)",
                      "KEY `ix_t_b` (`B`)"})},
         {},
         {"ALTER TABLE `t`\n  ADD COLUMN `B` varchar(20) DEFAULT NULL AFTER `A`,\n  ADD KEY `ix_t_b` (`B`)"}},
        {"a type made otherwise is changed, an index of other columns made again",
         {table("t", {"`A` int(11) NOT NULL", "`B` char(1) DEFAULT NULL", "PRIMARY KEY (`A`)", "KEY `ix_t_b` (`B`)"})},
         {table("t", {"`A` int(11) NOT NULL", "`B` char(3) DEFAULT NULL", "PRIMARY KEY (`A`)", "KEY `ix_t_b` (`B`,`A`)"})},
         {},
         {"ALTER TABLE `t`\n  MODIFY COLUMN `B` char(3) DEFAULT NULL,\n  DROP KEY `ix_t_b`,\n  ADD KEY `ix_t_b` (`B`,`A`)"}},
        {"columns and indexes the baseline does not know are another program's: kept",
         {table("t", {"`A` int(11) NOT NULL", "`X` int(11) DEFAULT NULL", "PRIMARY KEY (`A`)", "KEY `ix_other` (`X`)"})},
         {table("t", {"`A` int(11) NOT NULL", "PRIMARY KEY (`A`)"})},
         {},
         {}},
        {"a row counter the baseline counts in another column becomes that column",
         {table("t", {"`ID` int(11) NOT NULL AUTO_INCREMENT", "`B` int(11) DEFAULT NULL", "PRIMARY KEY (`ID`)"})},
         {table("t", {"`NR` int(11) NOT NULL AUTO_INCREMENT", "`B` int(11) DEFAULT NULL", "PRIMARY KEY (`NR`)"})},
         {},
         {"ALTER TABLE `t` CHANGE COLUMN `ID` `NR` int(11) NOT NULL AUTO_INCREMENT"}},
        {"a row counter the baseline has none for stops counting and lets the key go",
         {table("t", {"`ID` int(11) NOT NULL AUTO_INCREMENT", "`B` int(11) NOT NULL", "PRIMARY KEY (`ID`)"})},
         {table("t", {"`B` int(11) NOT NULL", "PRIMARY KEY (`B`)"})},
         {},
         {"ALTER TABLE `t`\n  MODIFY COLUMN `ID` int(11) DEFAULT NULL,\n  DROP PRIMARY KEY,\n  ADD PRIMARY KEY (`B`)"}},
        {"what the statements before the structure name goes first, and only where it is",
         {table("t", {"`OLD` int(11) NOT NULL AUTO_INCREMENT", "`B` int(11) DEFAULT NULL", "PRIMARY KEY (`OLD`)", "KEY `gone` (`B`)"}),
          QStringLiteral("CREATE TRIGGER `t_old` AFTER INSERT ON `t` FOR EACH ROW SET @x = 1")},
         {table("t", {"`NEW` int(11) NOT NULL AUTO_INCREMENT", "`B` int(11) DEFAULT NULL", "PRIMARY KEY (`NEW`)"})},
         {QStringLiteral("DROP TRIGGER IF EXISTS t_old"), QStringLiteral("DROP TRIGGER IF EXISTS never_made"),
          QStringLiteral("DROP TABLE IF EXISTS not_there"), QStringLiteral("ALTER TABLE t DROP INDEX IF EXISTS gone"),
          QStringLiteral("ALTER TABLE t CHANGE COLUMN IF EXISTS OLD `NEW` int(11) NOT NULL AUTO_INCREMENT"),
          QStringLiteral("UPDATE absent SET B = NULL")},
         {"DROP TRIGGER IF EXISTS t_old", "ALTER TABLE t DROP INDEX IF EXISTS gone",
          "ALTER TABLE t CHANGE COLUMN IF EXISTS OLD `NEW` int(11) NOT NULL AUTO_INCREMENT"}},
        {"a missing table is made as written, a trigger group made again in its order",
         {table("t", {"`A` int(11) NOT NULL", "PRIMARY KEY (`A`)"}),
          QStringLiteral("CREATE TRIGGER `t_two` AFTER INSERT ON `t` FOR EACH ROW SET @b = 1"),
          QStringLiteral("CREATE TRIGGER `t_one` AFTER INSERT ON `t` FOR EACH ROW SET @a = 1")},
         {table("t", {"`A` int(11) NOT NULL", "PRIMARY KEY (`A`)"}), table("u", {"`A` int(11) NOT NULL", "PRIMARY KEY (`A`)"}),
          QStringLiteral("CREATE TRIGGER `t_one` AFTER INSERT ON `t` FOR EACH ROW SET @a = 1"),
          QStringLiteral("CREATE TRIGGER `t_two` AFTER INSERT ON `t` FOR EACH ROW SET @b = 1")},
         {},
         {table("u", {"`A` int(11) NOT NULL", "PRIMARY KEY (`A`)"}), "DROP TRIGGER IF EXISTS `t_one`", "DROP TRIGGER IF EXISTS `t_two`",
          "CREATE TRIGGER `t_one` AFTER INSERT ON `t` FOR EACH ROW SET @a = 1",
          "CREATE TRIGGER `t_two` AFTER INSERT ON `t` FOR EACH ROW SET @b = 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of this sum matters: a DROP TABLE that follows a CREATE TABLE is refused, as
        // the last test checks.
        const db::BringForward b = db::bringForward(shapes(c.live), baselineOf(c.preparation + c.reference));
        // Compares the whole list in order, so a superfluous statement fails as surely as a
        // missing one; an empty list means the database is left alone.
        EXPECT_EQ(b.statements, c.expected);
    }
}

TEST(BringForwardTest, TriggersTheConnectionMayNotSeeAreMadeAgainWhole) {
    db::Structure live = shapes({table("t", {"`A` int(11) NOT NULL", "PRIMARY KEY (`A`)"})});
    // The parsed structure holds no trigger, which would otherwise read as there being none. With
    // the flag off, absence proves nothing.
    live.triggersKnown = false;
    const db::BringForward b = db::bringForward(
        live, baselineOf({QStringLiteral("DROP TRIGGER IF EXISTS t_old"), table("t", {"`A` int(11) NOT NULL", "PRIMARY KEY (`A`)"}),
                          QStringLiteral("CREATE TRIGGER `t_one` AFTER INSERT ON `t` FOR EACH ROW SET @a = 1")}));
    // The drop of t_old stays, though the same kind of drop is left out for never_made when
    // triggers are known. `t_one` is dropped before it is created, since an unseen trigger of that
    // name would make the CREATE fail.
    EXPECT_EQ(b.statements, (QStringList{QStringLiteral("DROP TRIGGER IF EXISTS t_old"), QStringLiteral("DROP TRIGGER IF EXISTS `t_one`"),
                                         QStringLiteral("CREATE TRIGGER `t_one` AFTER INSERT ON `t` FOR EACH ROW SET @a = 1")}));
}

TEST(BringForwardTest, ABaselineStatementOfAnUnknownFormIsRefused) {
    EXPECT_THROW(db::bringForward(db::Structure(), baselineOf({QStringLiteral("ALTER TABLE t ADD COLUMN X INT")})), std::exception);
    // The same form of DROP TABLE is accepted ahead of the structure; here its place after a
    // CREATE TABLE is what gets it refused.
    EXPECT_THROW(db::bringForward(db::Structure(), baselineOf({table("t", {"`A` int(11) NOT NULL"}), QStringLiteral("DROP TABLE IF EXISTS t")})),
                 std::exception);
}

} // namespace
