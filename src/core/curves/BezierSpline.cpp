/*
 * Joins Bezier segments end to end and measures them as one curve. SetNodes builds the segments
 * from the nodes and Update reshapes them in place; both finish in CollectPoints, which refreshes
 * the joined samples and the total length. A distance query picks a segment, subtracts the length
 * before it and passes the rest on.
 */
#include "core/curves/BezierSpline.h"

#include "engine/math/Scalar.h"

namespace Quobbin {
namespace {

constexpr Color DebugStart{0, 1, 0, 1};
constexpr Color DebugEnd{1, 0.9215686f, 0.0156863f, 1};
constexpr int DebugQuality = 10;

}  // namespace

void BezierSpline::SetNodes(std::vector<BezierNode> splineNodes, int quality) {
    nodes = std::move(splineNodes);
    bezierSegments.clear();
    // Four nodes make three segments; fewer than two make none.
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
        const BezierNode& from = nodes[k];
        const BezierNode& to = nodes[k + 1];
        bezierSegments.emplace_back(quality, from.NodePosition, from.TangentRight, to.TangentLeft, to.NodePosition);
    }
    CollectPoints();
}

void BezierSpline::Update() {
    for (std::size_t k = 0; k < bezierSegments.size(); ++k) {
        Bezier& segment = bezierSegments[k];
        // A segment does not store its quality, but it has one sample more than that.
        const int quality = static_cast<int>(segment.Points.size()) - 1;
        const BezierNode& from = nodes.at(k);
        const BezierNode& to = nodes.at(k + 1);
        segment.SetPoints(quality, true, from.NodePosition, from.TangentRight, to.TangentLeft, to.NodePosition);
    }
    CollectPoints();
}

void BezierSpline::CollectPoints() {
    Points.clear();
    length = 0;
    for (std::size_t k = 0; k < bezierSegments.size(); ++k) {
        const std::vector<Vec3>& samples = bezierSegments[k].Points;
        const bool isLast = k + 1 == bezierSegments.size();
        // A segment's last sample is the next one's first, so it is dropped except at the spline's
        // end. Two segments of quality 10 give 10 + 11 = 21 points.
        const auto end = isLast || samples.empty() ? samples.end() : samples.end() - 1;
        Points.insert(Points.end(), samples.begin(), end);
        length += bezierSegments[k].length;
    }
}

std::pair<const Bezier*, float> BezierSpline::SegmentAt(float distance) const {
    float before = 0;
    for (const Bezier& segment : bezierSegments) {
        // With lengths 4 and 6, a distance of 5 gives the second segment and 4. The comparison is
        // strict, so a joint belongs to the segment that starts there, and a negative distance
        // falls to the first.
        if (before + segment.length > distance) return {&segment, before};
        before += segment.length;
    }
    // Needs at least one segment, which the callers check. A distance of 12 on those lengths
    // becomes 8 on the last segment, 2 past its end.
    const Bezier& last = bezierSegments.back();
    return {&last, length - last.length};
}

Vec3 BezierSpline::GetPoint(float distanceFromSplineBegin) const {
    if (bezierSegments.empty()) return {};
    const auto [segment, before] = SegmentAt(distanceFromSplineBegin);
    return segment->GetPoint(distanceFromSplineBegin - before);
}

Ray BezierSpline::GetRay(float distanceFromSplineBegin) const {
    if (bezierSegments.empty()) return {};
    const auto [segment, before] = SegmentAt(distanceFromSplineBegin);
    return segment->GetRay(distanceFromSplineBegin - before);
}

void BezierSpline::Debug() const {
    const auto count = static_cast<float>(bezierSegments.size());
    for (std::size_t i = 0; i < bezierSegments.size(); ++i) {
        // Dividing by the count keeps the last segment short of the end colour: four segments use
        // 0, 0.25, 0.5 and 0.75.
        const Color color = LerpUnclamped(DebugStart, DebugEnd, static_cast<float>(i) / count);
        bezierSegments[i].Debug(color, color, DebugQuality);
    }
}

}  // namespace Quobbin
