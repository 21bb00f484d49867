#pragma once

#include "bake/landscape/plan/RailLine.h"
#include "bake/landscape/plan/Region.h"
#include "bake/landscape/plan/Style.h"

namespace Bake::Landscape {

/// A stretch of one style along x.
struct Zone {
    Style style;
    Span x;
    float blend = 0;  ///< The length, centred on its start, over which it takes over from the zone before.
};

struct Hill {
    float HeightAt(Vec2 point) const;

    Vec3 top;
    Vec2 radius;
    float height = 0;
    std::optional<Ramp> colors;  ///< Otherwise those of the ground.
};

struct Level {
    Region region;
    std::optional<float> height;
};

struct Water {
    /// How far out from its edge water takes most of its deep colour, unless it says.
    static constexpr float ShoreDeepening = 1 / 1.8f;

    Region region;
    std::optional<float> height;
    float shoreWidth = 0;
    float deepening = ShoreDeepening;
};

struct Path {
    /// Paint over paint goes on in layers, so that each keeps a clean edge of its own. Paths deeper than this share the
    /// top layer.
    static constexpr size_t Layers = 3;

    Region region;
    std::optional<Vec3> color;
    std::optional<Ramp> colors;  ///< Mottled between the two by the ground's pattern, in place of one colour.
    size_t layer = 0;            ///< One above the highest earlier path that it overlaps.
};

/// One model, stood somewhere.
struct Placement {
    Mat4 Matrix() const { return ComposeMatrix(position, FromEuler(pitch, turn, 0), Vec3(scale)); }

    std::string model;
    Vec3 position;
    float turn = 0;
    float scale = 1;
    bool isDetail = false;
    float pitch = 0;
};

/// A scene's `landscape`, read and checked.
struct LandscapePlan {
    static LandscapePlan Read(Job& job, const Yaml& yaml, std::vector<RailLine> rails);

    /// Draws that depend only on the seed and the two numbers, so that editing one rule leaves the others' alone.
    RandomSource RandomFor(size_t list, size_t entry) const;
    GroundColors ColorsAt(Vec2 point) const;

    Extent extent;
    int seed = 0;
    float fallAway = 1;
    Vec3 towardSun;
    std::vector<RailLine> rails;
    std::vector<Zone> zones;  ///< From left to right, one at least.
    std::vector<Hill> hills;
    std::vector<Level> pads;
    std::vector<Water> waters;
    std::vector<Path> paths;
    std::vector<Region> clearings;
    std::vector<Placement> props;  ///< Heights are above the ground.
    std::vector<ScatterRule> scatter;
};

}  // namespace Bake::Landscape
