#pragma once

#include "bake/models/mesh/Model.h"

namespace Bake {

/// Drops the triangles that lie wholly inside other shapes of their own part, where no pose can show them.
void RemoveBuriedTriangles(Model& model);

}  // namespace Bake
