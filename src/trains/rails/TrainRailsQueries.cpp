/*
 * Finds where on the rails something lies, whether it is given as a place in the world, a ray or a
 * spot on the screen, and measures how far apart two places on touching segments are. The searches
 * walk the sampled `points` and give a `RailPoint` whose `t` is distance along the segment divided
 * by `mainSplineLength`. Sample i is taken to lie `Spacing()` * i from the start, so `t` is right
 * only while the samples are evenly spread and `mainSplineLength` matches them.
 */
#include "core/utils/geometry/GeometryUtils.h"
#include "engine/render/Camera.h"
#include "trains/rails/TrainRails.h"

RailPoint TrainRails::FindClosestPoint(Vec3 from) {
    if (points.size() < 2) return {this, points.front(), 0};
    const auto [closest, index] = Utils::FindClosestPointOnPath(from, points);
    const std::size_t nearest = index, last = points.size() - 1;
    // At either end the first or last piece is measured again, because `EndT` needs the place
    // along that very piece.
    if (nearest == 0 || nearest == last) {
        const std::size_t piece = nearest == 0 ? 0 : last - 1;
        const auto [point, along] = Utils::EvaluateClosestPointOnFiniteLine(from, points[piece], points[piece + 1]);
        return {this, point, EndT(nearest == last, along)};
    }
    const float along = Dot(Normalized(points[nearest + 1] - points[nearest]), closest - points[nearest]);
    // With a spacing of 0.5, index 4, `along` 0.1 and a length of 10, t is (2 + 0.1) / 10 = 0.21.
    return {this, closest, (Spacing() * index + along) / mainSplineLength};
}

RailPoint TrainRails::ClosestPointInRails(std::span<const Ref<TrainRails>> trainRails, Vec3 referencePoint) {
    // With no usable segment the answer is the reference point itself at t 0, and its rails are
    // null for an empty list, so callers must check them.
    RailPoint best{trainRails.empty() ? nullptr : trainRails.front(), referencePoint, 0};
    float bestDistance = Infinity;
    // A segment 20 long whose first point is 50 away can come no nearer than 30, so it is passed
    // over once something is found at 25.
    for (const Ref<TrainRails>& segment : trainRails) {
        // No point of a segment is farther from its first than it is long.
        if (!segment || Distance(segment->points.front(), referencePoint) - segment->Length() > bestDistance) continue;
        const RailPoint candidate = segment->FindClosestPoint(referencePoint);
        const float distance = Distance(candidate.point, referencePoint);
        if (!(distance < bestDistance)) continue;
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

bool TrainRails::EndsWhereBegins(const TrainRails& next) const {
    // Squared, so ends up to 0.1 apart still count as joined.
    constexpr float SqrTolerance = 0.01f;
    return !Knots().empty() && !next.Knots().empty() &&
           SqrDistance(LastKnot().position, next.FirstKnot().position) < SqrTolerance;
}

bool TrainRails::AreSegmentsConnected(const TrainRails& segmentA, const TrainRails& segmentB) {
    return segmentA.EndsWhereBegins(segmentB) || segmentB.EndsWhereBegins(segmentA);
}

// Signed, and positive when the target lies ahead. From t 0.8 on a length of 10 to t 0.1 on the
// next segment of 20: 2 - 8 + 10 = 4. The other way round it is 8 - 2 - 10 = -4.
float TrainRails::CalculateDistanceDiff(const TrainRails& fromSegment, float fromSeg_T_Value,
                                        const TrainRails& toSegment, float toSeg_T_Value) {
    const float difference = toSegment.Length() * toSeg_T_Value - fromSegment.Length() * fromSeg_T_Value;
    if (&fromSegment == &toSegment) return difference;
    if (fromSegment.EndsWhereBegins(toSegment)) return difference + fromSegment.Length();
    if (toSegment.EndsWhereBegins(fromSegment)) return difference - toSegment.Length();
    Log::Warning(
        "Calculating distance diff on not-connected segments. This is not supported and will probably never be!!!!!!");
    return NotConnected;
}

bool TrainRails::ProjectRay(const Ray& ray, RailPoint& closest) {
    closest = {this};
    std::size_t piece = 0;
    float along = 0, bestSqrDistance = Infinity;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto meeting = Utils::GetClosestPointsOnTwoRays(ray, {points[i], points[i + 1] - points[i]});
        if (!meeting) continue;
        const Vec3 candidate = Lerp(points[i], points[i + 1], meeting->t_B);
        if (!(SqrDistance(candidate, meeting->closestPointOnRay_A) < bestSqrDistance)) continue;
        bestSqrDistance = SqrDistance(candidate, meeting->closestPointOnRay_A);
        closest.point = candidate;
        piece = i;
        along = meeting->t_B;
    }
    if (bestSqrDistance == Infinity) return false;

    const float share = Distance(points[piece], points[piece + 1]) / mainSplineLength;
    const bool isBeforeStart = along < 0 && piece == 0, isBeyondEnd = along > 1 && piece + 2 == points.size();
    closest.t = Spacing() * (float(piece) + (along >= 0 && along <= 1 ? along : 0)) / mainSplineLength;
    // Past either end t runs on outside 0 to 1. If the end piece is a tenth of the length, `along`
    // -0.5 gives -0.05 and 1.5 gives 1.05. Only the overshoot at the far end makes the result
    // false.
    if (isBeforeStart) closest.t = share * along;
    if (isBeyondEnd) closest.t = 1 + share * (along - 1);
    return !isBeyondEnd;
}

bool TrainRails::FindClosestPointFromScreenPos(Vec2 screenPos, const Camera& cam, RailPoint& closest) {
    constexpr float NearestDepth = 5;
    const auto onScreen = [&](std::size_t i) { return Vec3(Vec2(cam.WorldToScreenPoint(points[i])), 0); };
    const auto isInFront = [&](std::size_t i) { return cam.WorldToScreenPoint(points[i]).z >= NearestDepth; };
    const Vec3 finger(screenPos, 0);
    const auto project = [&](std::size_t i) {
        return Utils::EvaluateClosestPointOnFiniteLine(finger, onScreen(i), onScreen(i + 1));
    };

    closest = {this};
    std::size_t nearest = 0;
    float bestSqrDistance = Infinity;
    const auto consider = [&](std::size_t i, Vec3 seenAt, Vec3 point) {
        if (!(SqrDistance(seenAt, finger) < bestSqrDistance)) return;
        bestSqrDistance = SqrDistance(seenAt, finger);
        nearest = i;
        closest.point = point;
    };
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        if (isInFront(i)) consider(i, onScreen(i), points[i]);
    }
    // Samples went first and the comparison is strict, so a piece wins only where its inside is
    // seen nearer to the finger than any sample so far.
    for (std::size_t i = 0; i < last; ++i) {
        const auto [seenAt, along] = project(i);
        if (isInFront(i) && isInFront(i + 1) && along > 0 && along < 1)
            consider(i, seenAt, Lerp(points[i], points[i + 1], along));
    }
    // A lone sample has no piece to measure along, so `t` keeps its initial value.
    if (bestSqrDistance == Infinity || last == 0) return bestSqrDistance != Infinity;

    const bool isAtAnEnd = nearest == 0 || nearest == last;
    closest.t = isAtAnEnd ? EndT(nearest == last, project(nearest == 0 ? 0 : last - 1).t)
                          : (Spacing() * float(nearest) + Distance(points[nearest], closest.point)) / mainSplineLength;
    return true;
}
