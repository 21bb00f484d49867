#pragma once

#include <cstdint>

#include "engine/events/Observable.h"

// Streams driven by the frame loop. Each subscription counts its own ticks from 0.
namespace Streams {

/// Ticks once a frame, from the next frame on.
Observable<std::int64_t> EveryFrame();

/// Ticks every `seconds` of game time, at most once a frame.
Observable<std::int64_t> Interval(float seconds);

}  // namespace Streams
