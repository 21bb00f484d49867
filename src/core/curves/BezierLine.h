#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"

namespace CGV {

/// A point of a Bezier line with the absolute positions of its two handles.
struct BezierPoint {
    BezierPoint() = default;
    BezierPoint(Vec3 position, Vec3 leftTangent, Vec3 rightTangent)
        : Position(position), LeftTangent(leftTangent), RightTangent(rightTangent) {}

    Vec3 Position{};
    Vec3 LeftTangent{};
    Vec3 RightTangent{};
};

/// A point that turns its handles along its own forward axis.
struct BezierPointSimplified {
    BezierPointSimplified() = default;
    BezierPointSimplified(Vec3 position, Quat rotation) : Position(position), Rotation(rotation) {}

    Vec3 Position{};
    Quat Rotation{};
};

namespace Bezier {

/// Fills quality x (n - 1) + 1 vertices, reusing `refLinePoints` when it already has that many.
void GenerateLinePoints(std::span<const BezierPoint> bezierPoints, int quality, std::vector<Vec3>& refLinePoints);

}  // namespace Bezier

/// A Bezier line sampled into straight pieces, measured by distance and turned along its pieces.
class BezierLine {
public:
    /// Handles follow each point's rotation, 0.4 of the way to its neighbour.
    static constexpr float tangentToSegmentRatio = 0.4f;

    BezierLine(std::span<const BezierPointSimplified> bezierPointsSimplified, int quality);
    BezierLine(std::vector<BezierPoint> bezierPoints, int quality);

    void CalculateVertsDistancesAndRotations(int quality);

    /// `t` is a fraction of the whole length, clamped to 0..1.
    Vec3 GetPoint(float t) const;
    Quat GetRotation(float t) const;

    std::vector<BezierPoint> BezierPoints;
    std::vector<Vec3> LineVerts;
    float TotalDistance = 0;

private:
    /// The piece that holds the fraction, and how far along it; none for a line of fewer than two vertices.
    std::optional<std::pair<std::size_t, float>> PieceAt(float t) const;

    std::vector<float> distances;
    std::vector<Quat> rotations;
};

}  // namespace CGV
