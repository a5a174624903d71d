#include "bench/Verdict.h"

#include <gtest/gtest.h>
#include <cmath>
#include <ostream>

namespace {

struct Growth {
    const char* what;
    double small, large, times, allowance;
    bool holds;
};

void PrintTo(const Growth& g, std::ostream* os) { *os << g.what << ": " << g.small << " ms -> " << g.large << " ms within " << g.times << "x"; }

class AgainstSmallBook : public ::testing::TestWithParam<Growth> {};

TEST_P(AgainstSmallBook, FailsOnlyWhenBothTheRatioAndTheAllowanceAreExceeded) {
    const Growth& g = GetParam();
    EXPECT_EQ(bench::holdsAgainstSmall(g.small, g.large, g.times, g.allowance), g.holds);
}

const double kNone = std::nan("");
const double kMs = bench::kGrowthAllowanceMs;

INSTANTIATE_TEST_SUITE_P(
    Verdicts, AgainstSmallBook,
    ::testing::Values(
        // The jitter of a busy machine on a call far under a millisecond: more than twice as
        // slow, and no slower for its user.
        Growth{"a call of 0.06 ms at 0.15", 0.06, 0.15, 2.0, kMs, true}, Growth{"a call of 0.11 ms at 0.22", 0.11, 0.22, 2.0, kMs, true},
        Growth{"at the allowance", 0.1, 0.1 + kMs, 2.0, kMs, true},
        Growth{"just past the allowance", 0.1, 0.1 + kMs + 0.01, 2.0, kMs, false},
        // A first screen slowed by 2 ms on the large book.
        Growth{"a screen of 1 ms slowed by 2", 1.0, 3.0, 2.0, kMs, false}, Growth{"a screen of 0.06 ms slowed by 2", 0.06, 2.06, 2.0, kMs, false},
        // Within the ratio, however many milliseconds it grew by.
        Growth{"a screen of 5 ms at 7", 5.0, 7.0, 2.0, kMs, true}, Growth{"exactly twice", 2.0, 4.0, 2.0, kMs, true},
        // The ratio alone (a print, a time per row, memory per row): no allowance.
        Growth{"a print held to 150 times", 10.0, 1400.0, 150.0, 0, true}, Growth{"a print past 150 times", 10.0, 1600.0, 150.0, 0, false},
        Growth{"a time per row five times the small one's", 0.01, 0.05, 2.0, 0, false},
        Growth{"a time per row a tenth above the small one's", 0.01, 0.011, 2.0, 0, true},
        // A figure that was not measured holds nothing.
        Growth{"no small book", kNone, 1.0, 2.0, kMs, false}, Growth{"no large book", 1.0, kNone, 2.0, kMs, false},
        Growth{"no time on the small book", 0.0, 0.1, 2.0, kMs, false}, Growth{"no time on the large book", 1.0, 0.0, 2.0, kMs, false}));

// A growth judged over rounds: the medians and the least round each against the small book's.
struct OverRounds {
    const char* what;
    bench::Figure small, large;
    double times, allowance;
    bool holds;
};

void PrintTo(const OverRounds& g, std::ostream* os) {
    *os << g.what << ": " << g.small.median << " (least " << g.small.least << ") ms -> " << g.large.median << " (least " << g.large.least << ") ms";
}

class GrowthOverRounds : public ::testing::TestWithParam<OverRounds> {};

TEST_P(GrowthOverRounds, FailsOnlyWhenTheLeastRoundGrewToo) {
    const OverRounds& g = GetParam();
    EXPECT_EQ(bench::growthHolds(g.small, g.large, g.times, g.allowance), g.holds);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, GrowthOverRounds,
    ::testing::Values(
        // The document search under a load of nine processes a core: its medians 3.13x and
        // 2.39 ms apart, its least rounds alike.
        OverRounds{"medians moved by the load, least rounds alike", {1.12, 0.30}, {3.51, 0.31}, 2.0, kMs, true},
        // A screen slowed by 2 ms: every round slower, the least one too.
        OverRounds{"every round slowed by 2 ms", {1.0, 0.9}, {3.0, 2.9}, 2.0, kMs, false},
        OverRounds{"a screen of 0.06 ms slowed by 2", {0.06, 0.05}, {2.06, 2.05}, 2.0, kMs, false},
        // The least rounds grew and the medians did not: within the ratio, it holds.
        OverRounds{"least rounds apart, medians alike", {1.0, 0.2}, {1.1, 0.9}, 2.0, kMs, true},
        // A figure of one round: its medians alone judge.
        OverRounds{"one round, grown", 1.0, 3.0, 2.0, kMs, false}, OverRounds{"one round, within", 1.0, 1.5, 2.0, kMs, true},
        // A least not known leaves the medians to judge.
        OverRounds{"no least known", {1.0, kNone}, {3.0, kNone}, 2.0, kMs, false},
        // The ratio alone (a print): its least rounds judged the same way.
        OverRounds{"a print past 150 times only in its medians", {10.0, 9.0}, {1600.0, 1200.0}, 150.0, 0, true},
        OverRounds{"a print past 150 times in every round", {10.0, 9.0}, {1600.0, 1500.0}, 150.0, 0, false},
        // Not measured: nothing holds, whatever the least says.
        OverRounds{"no large book", {1.0, 0.9}, {kNone, 0.9}, 2.0, kMs, false}, OverRounds{"no small book", {kNone, kNone}, {1.0, 1.0}, 2.0, kMs, false}));

TEST(WaitGrowthOverRounds, FailsOnlyWhenTheLeastRoundGrewByTheSlackToo) {
    const double slack = 1.5;
    // The NR NFSe row under load: its medians 2.39 ms apart, its least waits 0.0006 ms.
    EXPECT_TRUE(bench::growthWithin({0.40, 0.2000}, {2.79, 0.2006}, slack));
    // Every statement of the large book 2 ms slower.
    EXPECT_FALSE(bench::growthWithin({0.40, 0.30}, {2.40, 2.30}, slack));
    EXPECT_FALSE(bench::growthWithin({0.40, kNone}, {2.40, kNone}, slack)) << "no least known: the medians judge";
    EXPECT_TRUE(bench::growthWithin({0.40, 0.30}, {1.00, 2.30}, slack)) << "the medians within the slack";
    EXPECT_FALSE(bench::growthWithin({kNone, 0.30}, {1.00, 0.30}, slack)) << "not measured";
}

TEST(RoundsMedian, TakesTheMiddleOfTheRoundsThatWereMeasured) {
    EXPECT_EQ(bench::median({3.0, 1.0, 2.0}), 2.0);
    EXPECT_EQ(bench::median({4.0, 1.0, 3.0, 2.0}), 2.5);
    // One round under a burst of load does not move it.
    EXPECT_EQ(bench::median({1.0, 1.1, 9.0, 1.2, 0.9}), 1.1);
    EXPECT_EQ(bench::median({kNone, 1.0, 3.0}), 2.0);
    EXPECT_TRUE(std::isnan(bench::median({})));
    EXPECT_TRUE(std::isnan(bench::median({kNone})));
}

TEST(RoundsLeast, TakesTheLeastOfTheRoundsThatWereMeasured) {
    EXPECT_EQ(bench::leastOf({3.0, 1.0, 2.0}), 1.0);
    EXPECT_EQ(bench::leastOf({kNone, 2.0, 1.5, kNone}), 1.5) << "a round not measured is no least";
    EXPECT_TRUE(std::isnan(bench::leastOf({})));
    EXPECT_TRUE(std::isnan(bench::leastOf({kNone, kNone})));
}

} // namespace
