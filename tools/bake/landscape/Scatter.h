#pragma once

#include "bake/landscape/ModelShapes.h"
#include "bake/landscape/ground/Terrain.h"

namespace Bake::Landscape {

/// Something that stands on the ground for good.
struct Fixture {
    const ModelShape* shape = nullptr;
    Mat4 pose;
};

struct Scenery {
    std::vector<Placement> placements;
    std::vector<Fixture> shadowCasters;
};

/// Stands the plan's props on the ground, then follows its rules. Clumps keep off the track, paths, pads and water, and
/// clear of `fixtures` and of each other.
Scenery ScatterScenery(const LandscapePlan& plan, const Terrain& terrain, ModelShapes& shapes,
                       const std::vector<Fixture>& fixtures);

}  // namespace Bake::Landscape
