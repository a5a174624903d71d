/*
 * Checks the SQL scripts under db/schema and db/demo as text; the tests open no database
 * connection themselves. The CREATE TABLE statements are parsed with regular expressions into a
 * map from purpose and table to column names, which one test searches for repeated tables and
 * another uses to look up what the demo statements name. A third test compares each folder's
 * manifest with the .sql files on disk, in both directions. Lower bounds on the counts keep a
 * parse that finds nothing from passing.
 */
#include "db/Schema.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Keyed by the folder a script sits in; the value is the name its "-- @database" header line must
// carry.
const QHash<QString, QString>& purposeOfFolder() {
    static const QHash<QString, QString> m{{QStringLiteral("main"), QStringLiteral("VANTORIS")},
                                           {QStringLiteral("documentation"), QStringLiteral("VANTORIS_DOC")},
                                           {QStringLiteral("settings"), QStringLiteral("PELUMA")},
                                           {QStringLiteral("log"), QStringLiteral("VANTORIS_LOG")}};
    return m;
}

// A file that can't be opened gives an empty string, so the caller's header comparison fails for
// it.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Table names fold case: the server runs with lower_case_table_names=1.
QString tableKey(const QString& purpose, const QString& table) { return purpose + QLatin1Char('.') + table.toLower(); }

QString unquote(QString name) { return name.remove(QLatin1Char('`')); }

// purpose.table -> column names (lower case), from every CREATE TABLE of the schema files.
struct Declarations {
    QHash<QString, QSet<QString>> columns;
    // A table declared three times appears here twice, once for each declaration after the first.
    QStringList duplicates;
};

Declarations declarations() {
    Declarations d;
    // The tail after the last closing parenthesis may hold no other, so the greedy body runs to
    // the final one: "CREATE TABLE A (X INT(11)) ENGINE=InnoDB" gives the body "X INT(11)".
    static const QRegularExpression create(QStringLiteral(R"(^\s*CREATE TABLE\s+(?:IF NOT EXISTS\s+)?(`?[^\s(`]+`?)\s*\((.*)\)[^)]*$)"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression columnLine(QStringLiteral(R"(^\s*(`?[A-Za-z0-9_ÇçÃãÉé]+`?)\s+[A-Za-z])"));
    // "PRIMARY KEY (CUS)" also has the shape of a name followed by a type, so these leading words
    // are dropped after the match.
    static const QSet<QString> notColumns{QStringLiteral("primary"), QStringLiteral("key"), QStringLiteral("unique"), QStringLiteral("index"),
                                          QStringLiteral("constraint"), QStringLiteral("fulltext"), QStringLiteral("foreign"), QStringLiteral("check")};
    const db::SqlScript script = db::loadSqlScript(db::sourceFile(QStringLiteral("db/schema")));
    for (auto it = script.statements.begin(); it != script.statements.end(); ++it) {
        for (const QString& st : it.value()) {
            const auto m = create.match(st);
            if (!m.hasMatch()) continue;
            const QString key = tableKey(it.key(), unquote(m.captured(1)));
            // Must come before the operator[] below, which inserts the key and would make each
            // table look repeated.
            if (d.columns.contains(key)) d.duplicates << key;
            QSet<QString>& cols = d.columns[key];
            // Column definitions start a line or follow a comma at depth 1.
            int depth = 0;
            QString piece;
            const QString body = m.captured(2);
            auto take = [&](const QString& p) {
                const auto c = columnLine.match(p);
                if (!c.hasMatch()) return;
                const QString name = unquote(c.captured(1)).toLower();
                if (!notColumns.contains(name)) cols.insert(name);
            };
            for (const QChar ch : body) {
                if (ch == QLatin1Char('(')) ++depth;
                if (ch == QLatin1Char(')')) --depth;
                // The body lacks its outer parentheses, so definitions are separated at depth 0,
                // while the comma of DECIMAL(15,4) is at depth 1 and stays in its piece.
                if (ch == QLatin1Char(',') && depth == 0) { take(piece); piece.clear(); continue; }
                piece += ch;
            }
            // The last definition has no comma after it.
            take(piece);
        }
    }
    return d;
}

TEST(SchemaFilesTest, EveryTableIsDeclaredOnce) {
    const Declarations d = declarations();
    EXPECT_GT(d.columns.size(), 100);
    EXPECT_TRUE(d.duplicates.isEmpty()) << d.duplicates.join(QLatin1Char(' ')).toStdString();
}

TEST(SchemaFilesTest, ManifestsListEveryFileOnceAndFilesSitInTheirDatabaseFolder) {
    for (const QString& which : {QStringLiteral("db/schema"), QStringLiteral("db/demo")}) {
        const QString folder = db::sourceFile(which);
        QStringList listed;
        for (const QString& f : db::manifestFiles(folder)) {
            EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
            EXPECT_FALSE(listed.contains(f)) << "listed twice: " << f.toStdString();
            listed << f;
        }
        QDirIterator it(folder, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            // Paths are compared as strings, so the manifest and the iterator must spell them
            // alike.
            EXPECT_TRUE(listed.contains(f)) << "not in the manifest: " << f.toStdString();
            const QString area = QFileInfo(f).dir().dirName();
            // Stops here for an unknown folder, since value() below would give only an empty name
            // to compare.
            ASSERT_TRUE(purposeOfFolder().contains(area)) << f.toStdString();
            const QString first = readAll(f).section(QLatin1Char('\n'), 0, 0).trimmed();
            EXPECT_EQ(first, QStringLiteral("-- @database ") + purposeOfFolder().value(area)) << f.toStdString();
        }
    }
}

TEST(SchemaFilesTest, DemoRowsNameDeclaredTablesAndColumns) {
    const Declarations d = declarations();
    // The column list is required: "INSERT INTO T VALUES (1)" doesn't match and fails the
    // assertion below.
    static const QRegularExpression insert(QStringLiteral(R"(^\s*INSERT\s+(?:IGNORE\s+)?INTO\s+(`?[^\s(`]+`?)\s*\(([^)]*)\))"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression update(QStringLiteral(R"(^\s*UPDATE\s+(`?[^\s`]+`?)\s+SET\s)"), QRegularExpression::CaseInsensitiveOption);
    const db::SqlScript demo = db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo")));
    int rows = 0;
    for (auto it = demo.statements.begin(); it != demo.statements.end(); ++it) {
        for (const QString& st : it.value()) {
            const auto m = insert.match(st);
            const auto u = update.match(st);
            const QString table = m.hasMatch() ? m.captured(1) : u.captured(1);
            ASSERT_TRUE(m.hasMatch() || u.hasMatch()) << "a demo statement that is neither an insert with columns nor an update: "
                                                      << st.left(120).toStdString();
            const QString key = tableKey(it.key(), unquote(table));
            ASSERT_TRUE(d.columns.contains(key)) << "undeclared table " << key.toStdString();
            // For an update only the table is checked, not the columns it sets.
            if (!m.hasMatch()) continue;
            // Counts insert statements; one that adds five rows counts once.
            ++rows;
            for (const QString& c : m.captured(2).split(QLatin1Char(','))) {
                const QString col = unquote(c.trimmed()).toLower();
                EXPECT_TRUE(d.columns.value(key).contains(col)) << key.toStdString() << " has no column " << col.toStdString();
            }
        }
    }
    EXPECT_GT(rows, 100);
}

} // namespace
