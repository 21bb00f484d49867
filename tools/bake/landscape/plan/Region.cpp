/*
 * Reads a band or rounded rectangle and measures signed distances to its edge. DistanceTo takes
 * the nearest of the loop's repeats, then lets the ground pattern wobble the edge; Overlaps
 * samples the result.
 */
#include "bake/landscape/plan/Region.h"

namespace Bake::Landscape {

Spline ReadMapCurve(const Yaml& points) {
    std::vector<Vec3> through;
    for (const Vec2& point : points.As<std::vector<Vec2>>()) through.push_back(AtHeight(point, 0));
    if (through.size() < 2) points.Fail("a line needs two points or more");
    return Spline::CatmullRom(through);
}

Region::Region(const Yaml& yaml, const Extent& extent, std::vector<std::string_view> otherKeys)
    : extent(extent), repeats(extent.Repeats()), wobble(yaml["wobble"].Or(0.0f)) {
    if (yaml["line"]) {
        otherKeys.insert(otherKeys.end(), {"line", "width", "wobble"});
        const Spline curve = ReadMapCurve(yaml["line"]);
        line.emplace(curve);
        center = OnMap(curve.EvaluatePosition(0.5f));
        radius = yaml["width"].As<float>() / 2;
    } else {
        otherKeys.insert(otherKeys.end(), {"at", "size", "round", "wobble"});
        center = yaml["at"].As<Vec2>();
        halfSize = yaml["size"].As<Vec2>() / 2.0f;
        // Without `round` the short sides become half circles: a size of 10 by 4 gets radius 2.
        radius = std::min({yaml["round"].Or(Infinity), halfSize.x, halfSize.y});
    }
    yaml.AllowOnly(otherKeys);
}

float Region::DistanceTo(Vec2 point) const {
    float distance = Reach;
    for (const float shift : repeats) distance = std::min(distance, DistanceToOutline(point - Vec2(shift, 0)));
    if (wobble == 0 || distance == Reach) return distance;
    // Moves the edge by up to `wobble` either way: a wobble of 1 where the pattern is 0.75 adds
    // 0.5, drawing the edge inward.
    return std::min(distance + wobble * (2 * extent.Pattern(point) - 1), Reach);
}

bool Region::Overlaps(const Region& other) const {
    constexpr float Step = 0.1f;
    const Bounds box = Box();
    if (!box.Intersects(other.Box())) return false;
    for (float z = box.min.z; z <= box.max.z; z += Step) {
        for (float x = box.min.x; x <= box.max.x; x += Step) {
            if (DistanceTo({x, z}) < 0 && other.DistanceTo({x, z}) < 0) return true;
        }
    }
    return false;
}

Bounds Region::Box() const {
    Bounds box = line ? line->Box() : Bounds::FromCenter(AtHeight(center, 0), AtHeight(2.0f * halfSize, 0));
    // A line's box holds only its middle, so it needs the half width too; a rectangle's is already
    // full size.
    const Vec3 margin = AtHeight(Vec2(radius * bool(line) + wobble), 0);
    return {box.min - margin, box.max + margin};
}

float Region::DistanceToOutline(Vec2 point) const {
    // Find measures to the middle, so it must look a half width farther.
    if (line) return line->Find(point, Reach + radius).distance - radius;
    // For 10 by 4 with radius 2, a point 6 along x from the centre gives beyond (3, 0) and
    // distance 3 - 2 = 1; the centre gives -2.
    const Vec2 beyond = glm::abs(point - center) - halfSize + radius;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

}  // namespace Bake::Landscape
