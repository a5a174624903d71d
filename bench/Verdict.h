#pragma once
// How a figure on the large book is judged against the small book's, apart from how either was
// measured: the verdict alone, so it can be checked without a server.
#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// Below this a screen's growth over its small book is the machine's jitter, whatever its ratio:
// a call of 0.06 ms that takes 0.15 ms on a busy machine is 2.5 times slower and no slower for
// its user.
constexpr double kGrowthAllowanceMs = 0.25;

// A figure on the large book against its figure on the small one: it holds unless it is both
// more than `times` the small book's and larger by more than `allowance` (0 for the ratio
// alone; kGrowthAllowanceMs for a screen's time in milliseconds). A figure that was not measured
// (not finite, or nothing at all) holds nothing.
inline bool holdsAgainstSmall(double small, double large, double times, double allowance) {
    if (!std::isfinite(small) || !std::isfinite(large) || small <= 0 || large <= 0) return false;
    return large <= small * times || large - small <= allowance;
}

// A book's figure over its rounds: their median, and the least of them, the round the machine's
// other load touched least. A figure given alone is both.
struct Figure {
    double median = std::nan("");
    double least = std::nan("");
    Figure() = default;
    Figure(double value) : median(value), least(value) {}   // NOLINT: a figure of one round
    Figure(double median_, double least_) : median(median_), least(least_) {}
    Figure operator/(double d) const { return {median / d, least / d}; }
    Figure operator*(double d) const { return {median * d, least * d}; }
};

// A growth over the small book (a ratio, holdsAgainstSmall) holds unless both the medians of
// the rounds and the least of them break it: a ratio of medians moves with the machine's load,
// the least of the rounds does not, and a real slowdown raises both. A figure not measured holds
// nothing; a least not known leaves the medians alone to judge.
inline bool growthHolds(const Figure& small, const Figure& large, double times, double allowance) {
    if (holdsAgainstSmall(small.median, large.median, times, allowance)) return true;
    if (!std::isfinite(small.median) || !std::isfinite(large.median) || !std::isfinite(small.least) || !std::isfinite(large.least)) return false;
    return holdsAgainstSmall(small.least, large.least, times, allowance);
}

// A growth in milliseconds over the small book (large - small) under `slackMs`, judged the same
// way: it fails only when the medians and the least of the rounds both grew by that much.
inline bool growthWithin(const Figure& small, const Figure& large, double slackMs) {
    const double median = large.median - small.median, least = large.least - small.least;
    if (!std::isfinite(median)) return false;
    return median < slackMs || (std::isfinite(least) && least < slackMs);
}

// The median of a figure's values, those not measured (NaN) left out; NaN when none was.
inline double median(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
    if (values.empty()) return std::nan("");
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The least of a figure's values, those not measured (NaN) left out; NaN when none was.
inline double leastOf(const std::vector<double>& values) {
    double least = std::nan("");
    for (const double v : values)
        if (!std::isnan(v) && !(least <= v)) least = v;
    return least;
}

} // namespace bench
