#pragma once

#include <array>

#include "bake/landscape/plan/LandscapePlan.h"
#include "engine/math/Vector.h"

namespace Bake::Landscape {

/// Paint with a sharp edge, such as a path or a pond.
struct Coat {
    float distance = 0;  ///< To the edge; negative where there is paint.
    Vec3 color;
};

struct GroundSample {
    /// From the bottom up: the soil and the paths in their layers, then water over all.
    enum CoatName : size_t { Soil, Water = Soil + Path::Layers, CoatCount };

    Vec3 position;
    Vec3 normal;
    Vec3 color;
    std::array<Coat, CoatCount> coats;
    float sun = 1;
    float openness = 1;
};

}  // namespace Bake::Landscape
