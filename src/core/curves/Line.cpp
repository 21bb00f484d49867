/*
 * Measures a polyline by running distance, so that a distance can be turned into a point or
 * rotation and a position back into a distance. SetPositions fills the distance table that the
 * queries search through SpanAt. The point count is fixed at construction, which keeps positions,
 * rotations and distances the same size and lets one index serve all three.
 */
#include "core/curves/Line.h"

#include <stdexcept>

#include "core/curves/CurveTween.h"
#include "core/utils/geometry/GeometryClasses.h"
#include "engine/math/Scalar.h"

namespace CGV {

Line::Line(std::span<const Vec3> verts)
    : positions(verts.size()), rotations(verts.size()), distancesFromStart(verts.size()) {
    // The vectors are already sized in the initializer list, otherwise the size check in
    // SetPositions would throw.
    SetPositions(verts);
}

Line::Line(std::span<const Ref<Transform>> transforms)
    : positions(transforms.size()), rotations(transforms.size()), distancesFromStart(transforms.size()) {
    std::vector<Vec3> verts;
    std::vector<Quat> rots;
    for (const Ref<Transform>& transform : transforms) {
        verts.push_back(transform->Position());
        rots.push_back(transform->Rotation());
    }
    SetPositions(verts);
    SetRotations(rots);
}

void Line::SetPositions(std::span<const Vec3> verts) {
    if (verts.size() != positions.size())
        throw std::invalid_argument("A line keeps the number of points it was made with");
    positions.assign(verts.begin(), verts.end());
    length = 0;
    for (std::size_t j = 0; j < positions.size(); ++j) {
        if (j > 0) length += Distance(positions[j - 1], positions[j]);
        // Running total: points at 0, 3 and 7 on one axis store 0, 3 and 7, and the last entry
        // equals length.
        distancesFromStart[j] = length;
    }
}

void Line::SetRotations(std::span<const Quat> rots) {
    if (rots.size() != rotations.size()) throw std::invalid_argument("A line has one rotation for each point");
    rotations.assign(rots.begin(), rots.end());
}

std::optional<std::size_t> Line::SpanAt(float distance) const {
    for (std::size_t j = 0; j + 1 < positions.size(); ++j) {
        // The upper bound is exclusive, so a shared point belongs to the later span and a
        // zero-length span between duplicate points never matches. A distance equal to the full
        // length matches none, and callers then use the end of the line.
        if (distancesFromStart[j] <= distance && distance < distancesFromStart[j + 1]) return j;
    }
    return std::nullopt;
}

float Line::FractionAlong(std::size_t span, float distance) const {
    const float spanLength = distancesFromStart[span + 1] - distancesFromStart[span];
    return spanLength > 0 ? Clamp01((distance - distancesFromStart[span]) / spanLength) : 0;
}

Quat Line::SpanDirection(std::size_t span) const { return LookRotation(positions[span + 1] - positions[span]); }

Vec3 Line::GetPoint(float distanceFromStart) const {
    if (positions.empty()) return {};
    if (distanceFromStart <= 0) return positions.front();
    if (const auto span = SpanAt(distanceFromStart)) {
        return LerpUnclamped(positions[*span], positions[*span + 1], FractionAlong(*span, distanceFromStart));
    }
    return positions.back();
}

Quat Line::GetRotation(float distanceFromStart, RotationCalculationMode rotationsCalcMode) const {
    const bool byPoints = rotationsCalcMode == RotationCalculationMode::LinePointRotations;
    // A single point has no span to take a direction from, so its own rotation is used in either
    // mode.
    if (positions.size() < 2) return rotations.empty() ? Quat{} : rotations.front();
    if (distanceFromStart < 0) return byPoints ? rotations.front() : SpanDirection(0);
    if (const auto span = SpanAt(distanceFromStart)) {
        if (!byPoints) return SpanDirection(*span);
        // Easing makes the turn quick near the points and slow between them: a fraction of 0.25
        // becomes about 0.36.
        const float eased = Tween::EaseMiddle(FractionAlong(*span, distanceFromStart), 0, 1, 1);
        return Slerp(rotations[*span], rotations[*span + 1], eased);
    }
    return byPoints ? rotations.back() : SpanDirection(positions.size() - 2);
}

// Takes the nearest vertex first, then looks for a closer perpendicular foot inside a span. Ties
// keep the earlier find, and an empty line gives 0.
float Line::GetDistanceFromStart(Vec3 pos) const {
    float best = Infinity;  // Squared distance of the nearest point so far.
    float result = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float squared = SqrDistance(positions[i], pos);
        if (squared < best) {
            best = squared;
            result = distancesFromStart[i];
        }
    }
    for (std::size_t j = 0; j + 1 < positions.size(); ++j) {
        const Vec3 a = positions[j];
        const Vec3 b = positions[j + 1];
        // Skips spans whose foot would fall on or beyond an end, since the vertices are already
        // covered. Zero-length spans give a dot product of 0 and are skipped too.
        if (Dot(b - a, pos - a) <= 0 || Dot(a - b, pos - b) <= 0) continue;
        // The plane through pos across the span cuts it at the foot. For a span from (0,0,0) to
        // (4,0,0) and pos (1,2,0) the foot is (1,0,0), with squared distance 4 against 5 for the
        // nearer vertex, so the result is 1.
        const Vec3 foot = GeometryClasses::GetPlaneAndRayIntersectionPoint(Plane(b - a, pos), Ray(b, a - b));
        const float squared = SqrDistance(foot, pos);
        if (squared < best) {
            best = squared;
            result = distancesFromStart[j] + Distance(foot, a);
        }
    }
    return result;
}

}  // namespace CGV
