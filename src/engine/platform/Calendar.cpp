/*
 * Answers questions about time from the simulated instant when there is one, and from the system
 * clock otherwise.
 */
#include "engine/platform/Calendar.h"

using std::chrono::system_clock;

Instant Calendar::Now() { return Get().simulatedNow.value_or(system_clock::now()); }

std::tm Calendar::ToLocal(Instant instant) {
    const std::time_t seconds = system_clock::to_time_t(instant);
    std::tm fields{};
    (Get().simulatedNow ? gmtime_r : localtime_r)(&seconds, &fields);
    return fields;
}

void Calendar::Advance(std::chrono::duration<double> time) {
    // A count of seconds in a double does not convert to the clock's whole steps by itself, hence
    // the rounding.
    if (simulatedNow) *simulatedNow += std::chrono::round<system_clock::duration>(time);
}
