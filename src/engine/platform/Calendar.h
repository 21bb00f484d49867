#pragma once

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/base/Global.h"

using Instant = std::chrono::system_clock::time_point;

/// A hundred nanoseconds: the step of stored file times, and of the clock as the clock-seeded generators read it.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// The date and the time of day: the system's, or a simulated one that moves with the frames and lives in UTC.
class Calendar : public Global<Calendar> {
public:
    explicit Calendar(std::optional<Instant> simulatedStart) : simulatedNow(simulatedStart) {}

    static Instant Now();
    /// For formatting with <fmt/chrono.h>.
    static std::tm ToLocal(Instant instant);
    static std::tm LocalNow() { return ToLocal(Now()); }
    static int LocalYear() { return 1900 + LocalNow().tm_year; }

    /// Only a simulated calendar heeds this.
    void Advance(std::chrono::duration<double> time);

private:
    std::optional<Instant> simulatedNow;
};
