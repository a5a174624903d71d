// What the benchmarks and the database sets must go through their shared pieces for:
// - a run's refusal ends only that run (bench::refuse, bench::add): the benchmark library aborts
//   the whole process on a timing call after a run's error, so a run that stops itself any
//   other way, or is registered without the wrapper that takes the refusal, can end it with
//   status 134 and no table;
// - a read of information_schema about a database's objects names its database as the server
//   can narrow it to (tests/support/SchemaReads): any other condition reads every database on
//   the server, thousands of tables a run's pool of sets holds.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// "file:line: text" of every line of the sources under `folders` (but `except`) that matches.
QStringList linesMatching(const QStringList& folders, const QRegularExpression& re, const QStringList& except) {
    const QString root = QStringLiteral(TESRON_SOURCE_DIR);
    QStringList found;
    for (const QString& folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next(), rel = path.mid(root.size() + 1);
            if (except.contains(rel)) continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
                if (re.match(code).hasMatch()) found << QStringLiteral("%1:%2: %3").arg(rel).arg(i + 1).arg(lines[i].trimmed());
            }
        }
    }
    return found;
}

TEST(BenchmarkSources, RunsAreRegisteredAndRefusedThroughTheSharedPieces) {
    static const QRegularExpression raw(QStringLiteral(R"(\bSkipWithError\s*\(|\bRegisterBenchmark\s*\(|^\s*BENCHMARK\s*\()"));
    const QStringList found = linesMatching({QStringLiteral("bench")}, raw, {QStringLiteral("bench/Bench.h")});
    EXPECT_TRUE(found.isEmpty()) << "a run refused by SkipWithError, or registered without bench::add, lets the benchmark library "
                                    "abort the whole benchmark on its next pause or resume; refuse with bench::refuse and "
                                    "register with bench::add:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(BenchmarkSources, ObjectsOfTheDatabasesAreReadThroughTheSchemaReads) {
    // Only the views of the server's own counters and sessions read no database's folder; any
    // other mention of information_schema (a view of a database's objects, a view's name put in
    // by .arg(), a name split over two lines) is a read the plans' check does not see.
    static const QRegularExpression objects(
        QStringLiteral(R"(information_schema(?!\s*\.\s*`?(GLOBAL_STATUS|GLOBAL_VARIABLES|SESSION_STATUS|SESSION_VARIABLES|)"
                       R"(INNODB_METRICS|TABLE_STATISTICS|INDEX_STATISTICS|PROCESSLIST)\b))"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList found = linesMatching({QStringLiteral("bench"), QStringLiteral("tests/support")}, objects,
                                            {QStringLiteral("tests/support/SchemaReads.cpp")});
    EXPECT_TRUE(found.isEmpty()) << "a read of information_schema outside tests/support/SchemaReads, whose plans "
                                    "tests/bench/SchemaReadsTest checks to read one database each:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
