#pragma once

#include "bake/landscape/GroundLattice.h"
#include "bake/landscape/LandscapePlan.h"
#include "bake/scenes/SceneTree.h"

namespace Bake::Landscape {

/// Writes the ground's models, and returns the scene object that shows them and the scenery.
SceneNode WriteLandscapeObject(Job& job, const Extent& extent, GroundLattice& lattice,
                               const std::vector<Placement>& placements);

}  // namespace Bake::Landscape
