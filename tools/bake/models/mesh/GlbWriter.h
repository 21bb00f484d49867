#pragma once

#include "bake/models/mesh/Model.h"

namespace Bake {

/// The bytes of a binary glTF file: a node for each part, holding a primitive for each of its materials. glTF is
/// right-handed, so x is mirrored.
std::string WriteGlb(const Model& model);

}  // namespace Bake
