#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace Playtest {

/// Real milliseconds that `work` took.
template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The value that `fraction` of the samples do not exceed; 0 when there are none.
inline double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[std::min(static_cast<std::size_t>(fraction * samples.size()), samples.size() - 1)];
}

}  // namespace Playtest
