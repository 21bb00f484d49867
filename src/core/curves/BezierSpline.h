#pragma once

#include "core/curves/Bezier.h"
#include "engine/math/Quaternion.h"

namespace Quobbin {

/// A knot of a spline: its position and the absolute positions of its incoming and outgoing handles.
struct BezierNode {
    BezierNode() = default;
    BezierNode(Vec3 nodePosition, Vec3 tangentLeft, Vec3 tangentRight, Quat rotation = {})
        : NodePosition(nodePosition), TangentLeft(tangentLeft), TangentRight(tangentRight), Rotation(rotation) {}

    Vec3 NodePosition{};
    Vec3 TangentLeft{};
    Vec3 TangentRight{};
    Quat Rotation{};
};

/// Shaped Bezier segments between consecutive nodes, measured as one.
class BezierSpline {
public:
    BezierSpline() = default;
    BezierSpline(std::vector<BezierNode> splineNodes, int quality) { SetNodes(std::move(splineNodes), quality); }

    void SetNodes(std::vector<BezierNode> splineNodes, int quality);
    /// Reshapes every segment from the nodes as they are now, keeping its sample count.
    void Update();

    /// Beyond either end it goes on along the end segment's tangent. Zero without segments.
    Vec3 GetPoint(float distanceFromSplineBegin) const;
    Ray GetRay(float distanceFromSplineBegin) const;
    void Debug() const;

    const std::vector<BezierNode>& Nodes() const { return nodes; }
    const std::vector<Bezier>& Segments() const { return bezierSegments; }

    std::vector<Vec3> Points;  ///< The segments' samples, each joint once.
    float length = 0;

private:
    /// The segment that holds the distance, and the length of those before it.
    std::pair<const Bezier*, float> SegmentAt(float distance) const;
    void CollectPoints();

    std::vector<BezierNode> nodes;
    std::vector<Bezier> bezierSegments;
};

}  // namespace Quobbin
