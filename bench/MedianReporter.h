#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints the runs as the console does and keeps, per benchmark, the median time (in the
// benchmark's unit) and its "statements" counter, for the figures a benchmark checks.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> millis, statements;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred) {
                millis[r.run_name.function_name] = r.GetAdjustedRealTime();
                auto it = r.counters.find("statements");
                if (it != r.counters.end()) statements[r.run_name.function_name] = it->second;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};
