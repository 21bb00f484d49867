#pragma once

#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace CGV {

/// A polyline measured by distance from its first point.
class Line {
public:
    enum class RotationCalculationMode { SegmentDirection, LinePointRotations };

    explicit Line(std::span<const Vec3> verts);
    explicit Line(std::span<const Ref<Transform>> transforms);

    /// As many as the line was made with.
    void SetPositions(std::span<const Vec3> verts);
    void SetRotations(std::span<const Quat> rots);

    /// The first point at or before the start, the last at or beyond the end.
    Vec3 GetPoint(float distanceFromStart) const;
    Quat GetRotation(float distanceFromStart) const {
        return GetRotation(distanceFromStart, RotationCalculationMode::SegmentDirection);
    }
    Quat GetRotation(float distanceFromStart, RotationCalculationMode rotationsCalcMode) const;
    /// How far along the line its point nearest to `pos` lies.
    float GetDistanceFromStart(Vec3 pos) const;

    const std::vector<Vec3>& Positions() const { return positions; }
    float Length() const { return length; }

private:
    /// The span j with distancesFromStart[j] <= d < distancesFromStart[j + 1], if any.
    std::optional<std::size_t> SpanAt(float distance) const;
    float FractionAlong(std::size_t span, float distance) const;
    Quat SpanDirection(std::size_t span) const;

    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<float> distancesFromStart;
    float length = 0;
};

}  // namespace CGV
