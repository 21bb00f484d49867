#pragma once

#include <string_view>
#include <vector>

#include "bake/scenes/SceneTree.h"

namespace Bake {

/// The named nodes of a .glb file in their rest poses, in the game's space. An unnamed node hands its pose down to its
/// children. A damaged file is an error at `usedAt`.
std::vector<SceneNode> ReadModelParts(std::string_view glb, const Place& usedAt);

}  // namespace Bake
