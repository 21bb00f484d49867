#pragma once

#include <optional>

#include "bake/frame/Yaml.h"
#include "bake/landscape/plan/Extent.h"
#include "bake/landscape/plan/Polyline.h"

namespace Bake::Landscape {

/// A smooth curve on the ground through a list of [x, z].
Spline ReadMapCurve(const Yaml& points);

/// A piece of the map: a band along a curve, or a rounded rectangle.
class Region {
public:
    /// Nothing is shaped by a region from farther off than this.
    static constexpr float Reach = 24;

    /// `otherKeys` are those that the caller reads from the same map.
    Region(const Yaml& yaml, const Extent& extent, std::vector<std::string_view> otherKeys = {});

    /// To the edge: negative inside, and `Reach` at most.
    float DistanceTo(Vec2 point) const;
    Vec2 Center() const { return center; }
    /// Whether the two share some ground, tried at points a tenth apart; the ends of a loop are not joined here.
    bool Overlaps(const Region& other) const;

private:
    float DistanceToOutline(Vec2 point) const;
    /// Round all that the region may cover on the map, as [x, y, z] with y 0.
    Bounds Box() const;

    Extent extent;
    std::vector<float> repeats;
    std::optional<Polyline> line;
    Vec2 center;
    Vec2 halfSize;
    float radius = 0;  ///< Of the corners, or half the band's width.
    float wobble = 0;
};

}  // namespace Bake::Landscape
