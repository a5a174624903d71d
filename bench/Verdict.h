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

// The median of a figure's values, those not measured (NaN) left out; NaN when none was.
inline double median(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
    if (values.empty()) return std::nan("");
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace bench
