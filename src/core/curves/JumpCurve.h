#pragma once

#include "engine/math/Color.h"

namespace Quobbin {

/// The arc of a jump from one point to another: an eased rise to the apex, then an eased fall.
class JumpCurve {
public:
    /// The arc is at least 3 units high, or 0.75 of the distance across, times the multiplier.
    JumpCurve(Vec3 startPos, Vec3 targetPos, float jumpHeightMultiplier);

    /// 0 is the start and 1 the end.
    Vec3 Evaluate(float t) const;
    /// Seconds to rise to the apex and fall to the end under the gravity `g`, in units per second squared.
    float CalculateTotalJumpDuration(float g) const;
    void Debug(Color startColor, Color endColor) const;

    Vec3 startPoint{};
    Vec3 midPoint{};  ///< The apex.
    Vec3 endPoint{};
    float upDurationNormalized = 0;  ///< The share of the jump spent rising.
};

}  // namespace Quobbin
