#include "bake/landscape/plan/RailLine.h"

namespace Bake::Landscape {

namespace {

/// Of the distance to the next node. The game's rails use the same share.
constexpr float TangentShare = 0.4f;

/// The gentler of two slopes, or none where they disagree: so a curve never swings out past its points.
float Gentler(float a, float b) {
    if (a * b <= 0) return 0;
    return 2 * a * b / (a + b);
}

/// Segments begin and end level and along x, so that any two that meet join smoothly.
Vec3 DirectionAt(const std::vector<Vec3>& points, size_t index) {
    if (index == 0) return Axis::Right * Sign(points[1].x - points[0].x);
    const Vec3 before = Normalized(points[index] - points[index - 1]);
    if (index + 1 == points.size()) return Axis::Right * Sign(before.x);
    const Vec3 after = Normalized(points[index + 1] - points[index]);
    const Vec3 direction{Gentler(before.x, after.x), Gentler(before.y, after.y), Gentler(before.z, after.z)};
    return SqrLength(direction) > 0 ? direction : before + after;
}

BezierKnot KnotAt(const std::vector<Vec3>& points, size_t index) {
    const auto tangentTo = [&](size_t other) { return Distance(points[index], points[other]) * TangentShare; };
    return {.position = points[index] + Axis::Up * RailLine::Lift,
            .tangentIn = Axis::Back * (index > 0 ? tangentTo(index - 1) : 0),
            .tangentOut = Axis::Forward * (index + 1 < points.size() ? tangentTo(index + 1) : 0),
            .rotation = LookRotation(DirectionAt(points, index))};
}

}  // namespace

RailLine RailLine::Read(const Yaml& rails) {
    if (rails.IsMap()) rails.AllowOnly({"points", "bridge"});
    const auto points = (rails.IsMap() ? rails["points"] : rails).As<std::vector<Vec3>>();
    if (points.size() < 2) rails.Fail("rails need two points or more");
    if (std::ranges::adjacent_find(points) != points.end()) rails.Fail("the rails have the same point twice in a row");

    std::vector<BezierKnot> knots;
    for (size_t index = 0; index < points.size(); ++index) knots.push_back(KnotAt(points, index));
    return {Spline(std::move(knots)), rails.IsMap() && rails["bridge"].Or(false)};
}

}  // namespace Bake::Landscape
