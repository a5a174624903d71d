#pragma once
// What the screen benchmarks share: each operation timed with the statements it sends and the
// rows it shows, measured on a small book and on the whole one, and the table that compares
// both with the limits (time, ratio to the small book, statements).
#include "bench/MedianReporter.h"
#include "db/Connection.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace screen_bench {

struct Run {
    const char* name;
    std::function<int()> call;   // the rows the operation shows
    int expected;
};

struct Result {
    double ms = 0, statements = 0;
};
using Results = std::map<std::string, Result>;

inline void timeCall(benchmark::State& state, const std::function<int()>& call, int expected) {
    quint64 statements = 0, calls = 0;
    int rows = 0;
    for (auto _ : state) {
        const quint64 before = db::statementCount();
        rows = call();
        statements += db::statementCount() - before;
        ++calls;
    }
    state.counters["rows"] = rows;
    state.counters["statements"] = double(statements) / double(std::max<quint64>(calls, 1));
    if (rows != expected) state.SkipWithError(("unexpected row count " + std::to_string(rows)).c_str());
}

// The medians of every run, three repetitions of at least half a second each.
inline Results measure(int argc, char** argv, const std::vector<Run>& runs) {
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Initialize(&argc, argv);
    for (const Run& r : runs)
        benchmark::RegisterBenchmark(r.name, [call = r.call, expected = r.expected](benchmark::State& st) { timeCall(st, call, expected); })
            ->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Results out;
    for (const auto& [name, ms] : reporter.millis) out[name] = {ms, reporter.statements.count(name) ? reporter.statements.at(name) : 0};
    return out;
}

// Prints both books side by side; true when every operation keeps its time and statement
// limits and stays within twice its time on the small book.
inline bool report(const Results& small, const Results& large, const std::map<std::string, std::pair<double, double>>& limits) {
    bool ok = large.size() == limits.size() && small.size() == limits.size();
    std::printf("\n%-36s %12s %12s %8s %11s\n", "operation", "ms (small)", "ms (all)", "ratio", "statements");
    for (const auto& [name, r] : large) {
        const auto limit = limits.find(name);
        if (limit == limits.end()) {
            ok = false;
            continue;
        }
        const auto [ms, statements] = limit->second;
        const double before = small.count(name) ? small.at(name).ms : 0;
        const double ratio = before > 0 ? r.ms / before : 0;
        const bool fine = r.ms < ms && ratio <= 2.0 && r.statements <= statements;
        std::printf("%-36s %12.2f %12.2f %8.2f %11.1f%s\n", name.c_str(), before, r.ms, ratio, r.statements, fine ? "" : "  OVER THE LIMIT");
        ok = ok && fine;
    }
    return ok;
}

} // namespace screen_bench
