// A benchmark's own refusal of a run (bench::refuse): the run ends there, reported with its
// message, and the runs after it go on, wherever in the run the refusal comes. The library
// aborts the process on a pause or a resume of the timer after a run's error, so a refusal
// that let the run go on would end the test here, with "ResumeTiming: Check ... failed".
#include "bench/MedianReporter.h"

#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>

namespace {

struct Where {
    const char* what;
    std::function<void(benchmark::State&)> run;
    const char* message;
};
void PrintTo(const Where& w, std::ostream* os) { *os << w.what; }

// A loop of five iterations, each timed in part, refused at the third wherever `where` says.
enum class At { Before, Timed, Paused, After };
std::function<void(benchmark::State&)> refusedAt(At at) {
    return [at](benchmark::State& state) {
        if (at == At::Before) bench::refuse(state, "refused before the loop");
        int i = 0;
        for (auto _ : state) {
            ++i;
            state.PauseTiming();
            if (at == At::Paused && i == 3) bench::refuse(state, "refused while paused");
            state.ResumeTiming();
            if (at == At::Timed && i == 3) bench::refuse(state, "refused while timed");
        }
        if (at == At::After) bench::refuse(state, "refused after the loop");
    };
}

class ARefusal : public ::testing::TestWithParam<Where> {};

TEST_P(ARefusal, EndsItsRunWithItsMessageAndTheNextRunsGoOn) {
    benchmark::ClearRegisteredBenchmarks();
    bench::add("refused", GetParam().run)->Iterations(5);
    int after = 0;
    bench::add("after it", [&](benchmark::State& state) {
        for (auto _ : state) ++after;
    })->Iterations(5);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
    ASSERT_EQ(reporter.errors.count("refused"), 1u) << "the refused run is told as stopped";
    EXPECT_EQ(reporter.errors.at("refused"), GetParam().message);
    EXPECT_EQ(reporter.millis.count("refused"), 0u) << "a refused run has no time";
    EXPECT_EQ(after, 5) << "the run after it ran whole";
    EXPECT_EQ(reporter.errors.count("after it"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Refusals, ARefusal,
                         ::testing::Values(Where{"before the loop", refusedAt(At::Before), "refused before the loop"},
                                           Where{"while timed", refusedAt(At::Timed), "refused while timed"},
                                           Where{"while paused", refusedAt(At::Paused), "refused while paused"},
                                           Where{"after the loop", refusedAt(At::After), "refused after the loop"}));

// A run not registered through bench::add: its refusal ends the benchmark with the message and
// status 1 (bench::guarded), never an abort.
TEST(ARefusalOutsideItsWrapper, EndsTheBenchmarkWithItsMessageAndStatusOne) {
    EXPECT_EXIT(
        {
            bench::guarded("bench_refused", [] {
                benchmark::ClearRegisteredBenchmarks();
                benchmark::RegisterBenchmark("bare", [](benchmark::State& state) {
                    for (auto _ : state) {
                        state.PauseTiming();
                        state.ResumeTiming();
                        bench::refuse(state, "the answer was wrong");
                    }
                })->Iterations(3);
                benchmark::RunSpecifiedBenchmarks();
                return 0;
            });
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "bench_refused failed: the answer was wrong");
}

} // namespace
