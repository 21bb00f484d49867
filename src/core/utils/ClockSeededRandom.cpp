/*
 * Creates the random generator on demand and logs empty input.
 */
#include "core/utils/ClockSeededRandom.h"

#include "engine/base/Log.h"
#include "engine/platform/Calendar.h"

RandomSource& ClockSeededRandom::Source() {
    if (!source) {
        const Ticks now = std::chrono::duration_cast<Ticks>(Calendar::Now().time_since_epoch());
        // The cast keeps the low 32 bits, the part of the tick count that changes fastest.
        source.emplace(static_cast<std::uint32_t>(now.count()));
    }
    return *source;
}

void ClockSeededRandom::ReportEmptyList() { Log::Error("PickRandomItems --> Input list.Count = 0 !!!"); }
