#pragma once
#include "bench/Bench.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints the runs as the console does and keeps, per benchmark, the median time (in the
// benchmark's unit), its "statements", "rows" and "wait_ms" counters (bench::Sent), and the
// error of a run that failed, for the figures a benchmark checks.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> millis, statements, rows, waits;
    // Every counter's median, by counter and then by run.
    std::map<std::string, std::map<std::string, double>> counters;
    std::map<std::string, std::string> errors;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) errors[r.run_name.function_name] = r.error_message;
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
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
};

// Each named run came through (its own checks of rows and results passed) with a median.
inline void answers(bench::Targets& t, const MedianReporter& r, const std::vector<std::string>& names, const std::string& book = {}) {
    for (const std::string& n : names) {
        const auto e = r.errors.find(n);
        const bool ran = r.millis.count(n) && e == r.errors.end();
        t.answer(n + " answers" + (book.empty() ? "" : " (" + book + ")"), ran ? "as expected" : e != r.errors.end() ? e->second : "not run",
                 "as expected", ran);
    }
}
