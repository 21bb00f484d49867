#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/frame/Job.h"
#include "engine/math/Random.h"
#include "engine/spline/Spline.h"

namespace Bake::Landscape {

/// A name from the palette, or hexadecimal.
Vec3 ReadPaint(Job& job, const Yaml& color);

/// Fails if there is no such model.
std::string ReadModelName(Job& job, const Yaml& model);

/// Written as [low, high], or as one number.
struct Span {
    static Span Read(const Yaml& yaml, Span fallback);
    float Draw(RandomSource& random) const { return random.Range(low, high); }

    float low = 0;
    float high = 0;
};

struct Ramp {
    static Ramp Read(Job& job, const Yaml& colors);
    Vec3 At(float share) const { return Lerp(dark, light, share); }

    Vec3 dark;
    Vec3 light;
};

struct GroundColors {
    static GroundColors Read(Job& job, const Yaml& yaml);
    GroundColors Toward(const GroundColors& other, float share) const;

    Ramp ground;
    Vec3 front;  ///< The ground darkens to this toward the camera.
    Vec3 bed;
    Vec3 path;
    Vec3 shore;
    Ramp water;
};

/// Hills side by side along x.
struct HillRow {
    static HillRow Read(Job& job, const Yaml& yaml);

    Span z;
    Span top;
    float every = 0;
    Vec2 radius;  ///< Along x and z, where a hill is `height` below its top.
    float height = 0;
    Ramp colors;
};

struct ScatterRule {
    enum class Habitat { Land, Shore, Water };

    static ScatterRule Read(Job& job, const Yaml& yaml);

    std::vector<std::string> models;
    std::optional<Spline> row;  ///< Stand in line along this, instead of in clumps.
    Span x;
    Span z;
    std::optional<Span> y;  ///< Hang at this height instead of standing on the ground.
    float every = 0;
    Span clump;
    float spread = 0;
    Span scale;
    Span turn;
    Habitat habitat = Habitat::Land;
    bool isDetail = false;  ///< Casts no shadow, and is left out on slow devices.
};

/// What one kind of country looks like.
struct Style {
    /// landscapes/<style>.yaml, with whatever the zone gives in its place.
    static Style Read(Job& job, const Yaml& zone);

    GroundColors colors;
    std::vector<HillRow> hills;
    std::vector<ScatterRule> scatter;
};

}  // namespace Bake::Landscape
