#pragma once
#include "bench/Bench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

// Prints the runs as the console does and keeps, per benchmark, the median time (in the
// benchmark's unit), its "statements", "rows" and "wait_ms" counters (bench::Sent), and the
// error of a run that failed, for the figures a benchmark checks. A run of one repetition (a
// round of alternating books, bench::TwoBooks) gives its one figure; the rounds' reporters come
// together in median(), which keeps the least round's time and wait beside the medians.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> millis, statements, rows, waits;
    // Every counter's median, by counter and then by run.
    std::map<std::string, std::map<std::string, double>> counters;
    std::map<std::string, std::string> errors;
    // The least of the rounds' times and waits (median()); a run of one round has none apart.
    std::map<std::string, double> leastMillis, leastWaits;

    // A run's time and wait over its rounds (bench::Figure); none (NaN) for a run that did not
    // come through.
    bench::Figure time(const std::string& name) const { return bench::figureOf(millis, leastMillis, name); }
    bench::Figure wait(const std::string& name) const { return bench::figureOf(waits, leastWaits, name); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) errors[r.run_name.function_name] = r.error_message;
            else if ((r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") || (r.run_type == Run::RT_Iteration && r.repetitions <= 1)) {
                millis[r.run_name.function_name] = r.GetAdjustedRealTime();
                auto it = r.counters.find("statements");
                if (it != r.counters.end()) statements[r.run_name.function_name] = it->second;
                it = r.counters.find("rows");
                if (it != r.counters.end()) rows[r.run_name.function_name] = it->second;
                it = r.counters.find("wait_ms");
                if (it != r.counters.end()) waits[r.run_name.function_name] = it->second;
                for (const auto& [name, c] : r.counters) counters[name][r.run_name.function_name] = c;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The rounds of one book as one: each figure the median of the rounds that have it, each run
    // that failed in a round failed.
    static MedianReporter median(const std::vector<MedianReporter>& rounds) {
        MedianReporter out;
        using Figures = std::map<std::string, double>;
        const auto merge = [&](Figures& into, auto&& of) {
            std::map<std::string, std::vector<double>> all;
            for (const MedianReporter& r : rounds)
                for (const auto& [name, v] : of(r)) all[name].push_back(v);
            for (auto& [name, vs] : all) into[name] = bench::median(std::move(vs));
        };
        merge(out.millis, [](const MedianReporter& r) -> const Figures& { return r.millis; });
        merge(out.statements, [](const MedianReporter& r) -> const Figures& { return r.statements; });
        merge(out.rows, [](const MedianReporter& r) -> const Figures& { return r.rows; });
        merge(out.waits, [](const MedianReporter& r) -> const Figures& { return r.waits; });
        std::set<std::string> names;
        for (const MedianReporter& r : rounds)
            for (const auto& [name, c] : r.counters) names.insert(name);
        for (const std::string& n : names) {
            static const Figures none;
            merge(out.counters[n], [&](const MedianReporter& r) -> const Figures& {
                const auto it = r.counters.find(n);
                return it == r.counters.end() ? none : it->second;
            });
        }
        for (const MedianReporter& r : rounds) out.errors.insert(r.errors.begin(), r.errors.end());
        const auto least = [&](Figures& into, const Figures MedianReporter::*figures, const Figures MedianReporter::*leasts) {
            std::map<std::string, std::vector<double>> all;
            for (const MedianReporter& r : rounds)
                for (const auto& [name, v] : r.*figures) all[name].push_back(bench::figureOf(r.*figures, r.*leasts, name).least);
            for (const auto& [name, vs] : all)
                if (const double l = bench::leastOf(vs); !std::isnan(l)) into[name] = l;
        };
        least(out.leastMillis, &MedianReporter::millis, &MedianReporter::leastMillis);
        least(out.leastWaits, &MedianReporter::waits, &MedianReporter::leastWaits);
        return out;
    }
};

// The rounds of one book as one (bench::TwoBooks::alternate).
inline MedianReporter medianOfRounds(const std::vector<MedianReporter>& rounds) { return MedianReporter::median(rounds); }

// Runs of a small and a large count timed in rounds that alternate the two (bench::alternate):
// `registerAt(book)` registers the runs of that count (bench::timed); each run's figures the
// medians of its rounds.
template <class Register>
MedianReporter alternateRuns(Register&& registerAt) {
    const auto [small, large] = bench::alternate([&](bench::Book b) {
        benchmark::ClearRegisteredBenchmarks();
        registerAt(b);
        MedianReporter r;
        benchmark::RunSpecifiedBenchmarks(&r);
        return r;
    });
    return MedianReporter::median({small, large});
}

// Each named run came through (its own checks of rows and results passed) with a median.
inline void answers(bench::Targets& t, const MedianReporter& r, const std::vector<std::string>& names, const std::string& book = {}) {
    for (const std::string& n : names) {
        const auto e = r.errors.find(n);
        const bool ran = r.millis.count(n) && e == r.errors.end();
        t.answer(n + " answers" + (book.empty() ? "" : " (" + book + ")"), ran ? "as expected" : e != r.errors.end() ? e->second : "not run",
                 "as expected", ran);
    }
}
