// The rows of a benchmark's table (bench::Targets) whose run gave no figure: each says it was not
// measured, and on which book, never a bare 0, and none of them holds.
#include "bench/Bench.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

struct Unmeasured {
    const char* what;
    std::function<void(bench::Targets&)> rows;
    const char* measure;
    const char* figure;
};
void PrintTo(const Unmeasured& u, std::ostream* os) { *os << u.what; }

const double kNone = std::nan("");

class ARowNotMeasured : public ::testing::TestWithParam<Unmeasured> {};

TEST_P(ARowNotMeasured, SaysSoAndHoldsNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString table = dir.filePath(QStringLiteral("table"));
    qputenv("TESRON_BENCH_TABLE", table.toUtf8());
    bench::Targets t("bench_unmeasured");
    GetParam().rows(t);
    EXPECT_EQ(t.finish(), 1);
    qunsetenv("TESRON_BENCH_TABLE");
    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    bool found = false;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> cells = line.split('\t');
        if (cells.size() != 5 || cells[1].toStdString() != GetParam().measure) continue;
        found = true;
        EXPECT_EQ(cells[2].toStdString(), GetParam().figure);
        EXPECT_NE(cells[4], "yes");
    }
    EXPECT_TRUE(found) << "no row " << GetParam().measure;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ARowNotMeasured,
    ::testing::Values(
        // The products report refused on the large book: no time of it.
        Unmeasured{"a ratio without the large book", [](bench::Targets& t) { t.ratio("per unit", 0.01, kNone); }, "per unit (ratio to the small book)",
                   "not measured on the large book (its run stopped or did not run)"},
        // A run that stopped before its time was kept as 0 ms.
        Unmeasured{"a ratio of 0 on the large book", [](bench::Targets& t) { t.ratio("per row", {0.01, 0.009}, {0.0, 0.0}); },
                   "per row (ratio to the small book)", "not measured on the large book (its run stopped or did not run)"},
        Unmeasured{"a ratio without the small book", [](bench::Targets& t) { t.ratio("per line", kNone, 0.01); }, "per line (ratio to the small book)",
                   "not measured on the small book (its run stopped or did not run)"},
        // The other way round the large book is the base.
        Unmeasured{"a reverse ratio without the large book", [](bench::Targets& t) { t.reverseRatio("gate", 0.2, kNone, 2.0, bench::kGrowthAllowanceMs); },
                   "gate (small book / large book)", "not measured on the large book (its run stopped or did not run)"},
        Unmeasured{"a first screen on neither book", [](bench::Targets& t) { t.grows("first screen", kNone, kNone); },
                   "first screen (ratio to the small book)", "not measured on either book (its run stopped or did not run)"},
        Unmeasured{"a first screen's growth", [](bench::Targets& t) { t.grows("first screen", 1.0, kNone); },
                   "first screen (growth over the small book)", "not measured"},
        Unmeasured{"a time limit", [](bench::Targets& t) { t.atMost("sheet", kNone, 500, " ms", true); }, "sheet", "not measured"},
        Unmeasured{"a count of statements", [](bench::Targets& t) { t.noMoreThan("sheet statements", kNone, 0, "", true); }, "sheet statements",
                   "not measured"}));

} // namespace
