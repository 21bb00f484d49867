#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace Pellimore::Inputs {

/// A touch is `Released` for the one frame in which its finger lifts, and `Ended` after that.
enum class TouchPhase { Began, Stationary, Moved, Released, Ended };

/// One finger's live record, in screen pixels and real seconds. It serves the next touch of the same finger too.
struct TouchInfo {
    float DistanceFromStart() const { return Distance(startPosition, currentPosition); }

    int index = 0;  ///< The finger's id, and its pointer id.
    float startTime = 0;
    float endTime = 0;        ///< The previous touch's, until this one lifts.
    float totalDistance = 0;  ///< Along the way travelled.
    TouchPhase phase = TouchPhase::Began;
    Vec2 startPosition;
    Vec2 endPosition;  ///< The previous touch's, until this one lifts.
    Vec2 deltaPosition;
    Vec2 currentPosition;  ///< The lift does not move it.
    std::vector<Vec2> pathPositions;
};

/// Whoever holds a record keeps it, also after the touches have been cleared.
using TouchPtr = std::shared_ptr<TouchInfo>;
using Touches = std::vector<TouchPtr>;

}  // namespace Pellimore::Inputs

using Pellimore::Inputs::Touches;
using Pellimore::Inputs::TouchInfo;
using Pellimore::Inputs::TouchPhase;
using Pellimore::Inputs::TouchPtr;
