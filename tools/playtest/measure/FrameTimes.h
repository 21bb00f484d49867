#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace Playtest {

/// Real milliseconds that `work` took.
template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Processor milliseconds that `work` took on this thread: time that other programs take from it does not count.
template <class Work>
double ProcessorMillisecondsOf(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

/// The value that `fraction` of the samples do not exceed; 0 when there are none.
inline double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[std::min(static_cast<std::size_t>(fraction * samples.size()), samples.size() - 1)];
}

}  // namespace Playtest
