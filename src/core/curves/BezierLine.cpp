/*
 * Turns a row of points with handles into a chain of straight pieces that can be asked for
 * position and rotation by fraction of length. Simplified points first get handles from their
 * rotations. The vertices are then generated, and distances and rotations are stored at matching
 * indices. Both queries go through PieceAt, so they agree on the piece. After BezierPoints is
 * changed, CalculateVertsDistancesAndRotations must run again.
 */
#include "core/curves/BezierLine.h"

#include "engine/math/Color.h"
#include "engine/math/Scalar.h"
#include "engine/render/Graphics.h"

namespace CGV {
namespace {

constexpr Color LeftHandle{1, 0, 0, 1};
constexpr Color RightHandle{0, 0, 1, 1};

// The four weights sum to 1 for every t, so the curve moves along with its points.
Vec3 Cubic(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<BezierPoint> FromSimplified(std::span<const BezierPointSimplified> items) {
    std::vector<BezierPoint> points(items.size());
    if (items.empty()) return points;
    points[0].Position = items[0].Position;
    // The first point has no neighbour before it, nor the last one after it, so these outer
    // handles are one unit long.
    points[0].LeftTangent = items[0].Position + items[0].Rotation * Axis::Back;
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Points 10 apart get handles of length 4 on both sides of the segment between them. Each
        // pass sets the left handle of this point and the right handle of the one before.
        const float reach = Distance(items[i - 1].Position, items[i].Position) * BezierLine::tangentToSegmentRatio;
        points[i].Position = items[i].Position;
        points[i].LeftTangent = items[i].Position + items[i].Rotation * Axis::Back * reach;
        points[i - 1].RightTangent = items[i - 1].Position + items[i - 1].Rotation * Axis::Forward * reach;
    }
    points.back().RightTangent = items.back().Position + items.back().Rotation * Axis::Forward;
    return points;
}

}  // namespace

void Bezier::GenerateLinePoints(std::span<const BezierPoint> bezierPoints, int quality,
                                std::vector<Vec3>& refLinePoints) {
    const std::size_t n = bezierPoints.size();
    // Three points at quality 10 give 21 vertices, as neighbouring segments share one. Quality
    // must not be negative, because it is cast to an unsigned type.
    const std::size_t count = n == 0 ? 0 : static_cast<std::size_t>(quality) * (n - 1) + 1;
    if (refLinePoints.size() != count) refLinePoints = std::vector<Vec3>(count);
    DebugLines& lines = Graphics::Get().debugLines;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const BezierPoint& from = bezierPoints[i];
        const BezierPoint& to = bezierPoints[i + 1];
        const std::size_t first = static_cast<std::size_t>(quality) * i;
        refLinePoints[first] = from.Position;
        for (int c = 1; c < quality; ++c) {
            const float t = static_cast<float>(c) / static_cast<float>(quality);
            refLinePoints[first + c] = Cubic(from.Position, from.RightTangent, to.LeftTangent, to.Position, t);
        }
        // Handles are added to the debug lines on each call, so recalculating a line draws them
        // too.
        lines.Add(from.Position, from.LeftTangent, LeftHandle);
        lines.Add(from.Position, from.RightTangent, RightHandle);
    }
    // Each segment writes its start and its inner vertices, which leaves the very last vertex to
    // be set here.
    if (count > 0) refLinePoints.back() = bezierPoints.back().Position;
}

BezierLine::BezierLine(std::span<const BezierPointSimplified> bezierPointsSimplified, int quality)
    : BezierLine(FromSimplified(bezierPointsSimplified), quality) {}

BezierLine::BezierLine(std::vector<BezierPoint> bezierPoints, int quality) : BezierPoints(std::move(bezierPoints)) {
    CalculateVertsDistancesAndRotations(quality);
}

void BezierLine::CalculateVertsDistancesAndRotations(int quality) {
    Bezier::GenerateLinePoints(BezierPoints, quality, LineVerts);
    distances.assign(LineVerts.size(), 0);
    rotations.assign(LineVerts.size(), Quat{});
    TotalDistance = 0;
    for (std::size_t i = 1; i < LineVerts.size(); ++i) {
        TotalDistance += Distance(LineVerts[i - 1], LineVerts[i]);
        distances[i] = TotalDistance;
        // Each vertex faces along the piece that starts at it.
        rotations[i - 1] = LookRotation(LineVerts[i] - LineVerts[i - 1]);
    }
    // No piece starts at the last vertex, so it takes the rotation of the piece before;
    // GetRotation reads it as the end of its blend.
    if (rotations.size() >= 2) rotations.back() = rotations[rotations.size() - 2];
}

std::optional<std::pair<std::size_t, float>> BezierLine::PieceAt(float t) const {
    if (LineVerts.size() < 2) return std::nullopt;
    // With distances {0, 4, 10}, a fraction of 0.7 means 7 units, which is piece 1, halfway along.
    const float d = Clamp01(t) * TotalDistance;
    for (std::size_t i = 0; i + 1 < LineVerts.size(); ++i) {
        // Both ends count, so a distance right on a joint belongs to the earlier piece, at 1.
        if (distances[i] <= d && d <= distances[i + 1]) {
            const float span = distances[i + 1] - distances[i];
            // Coinciding vertices make a piece of no length, which must not be divided by.
            return std::pair(i, span > 0 ? Clamp01((d - distances[i]) / span) : 0.0f);
        }
    }
    return std::pair(LineVerts.size() - 2, 1.0f);
}

Vec3 BezierLine::GetPoint(float t) const {
    const auto piece = PieceAt(t);
    // Also taken for a line of one vertex, which yields the zero point and not that vertex.
    if (!piece) return {};
    return LerpUnclamped(LineVerts[piece->first], LineVerts[piece->first + 1], piece->second);
}

Quat BezierLine::GetRotation(float t) const {
    const auto piece = PieceAt(t);
    if (!piece) return {};
    // Blends towards the next piece's direction, so the turn is spread over the piece; the last
    // piece keeps one rotation throughout.
    return Slerp(rotations[piece->first], rotations[piece->first + 1], piece->second);
}

}  // namespace CGV
