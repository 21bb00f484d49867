/*
 * Turns a stored list of points into ribbon points in world space for the base class to measure
 * and draw.
 */
#include "engine/render/renderers/LineRenderer.h"

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>();
    type.Field("positions", &LineRenderer::positions);
    type.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    type.Property("positionCount", &LineRenderer::PositionCount);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line, and a smaller one drops points from the end.
    positions.resize(std::max(count, 0), positions.empty() ? Vec3{} : Vec3(positions.back()));
}

std::vector<RibbonPoint> LineRenderer::WorldPoints() const {
    const Mat4 toWorld = useWorldSpace ? Mat4(1) : GetTransform().LocalToWorld();
    std::vector<RibbonPoint> points;
    for (const Vec3& position : positions) {
        // The share runs by index and not by length: five points get 0, 0.25, 0.5, 0.75 and 1,
        // however far apart they lie.
        points.push_back(
            PointAt(TransformPoint(toWorld, position), InverseLerp(0, PositionCount() - 1, points.size())));
    }
    return points;
}
