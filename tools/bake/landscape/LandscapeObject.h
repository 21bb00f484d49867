#pragma once

#include "bake/landscape/ground/GroundLattice.h"
#include "bake/landscape/plan/LandscapePlan.h"
#include "bake/scenes/SceneTree.h"

namespace Bake::Landscape {

/// Writes the ground's models, and returns the scene object that shows them and the scenery.
SceneNode WriteLandscapeObject(Job& job, const Extent& extent, GroundLattice& lattice,
                               const std::vector<Placement>& placements);

}  // namespace Bake::Landscape
