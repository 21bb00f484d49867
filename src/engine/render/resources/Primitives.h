#pragma once

#include "engine/render/resources/MeshData.h"

/// White shapes one unit across, centred on the origin.
namespace Primitives {

/// In the x-y plane, facing -z.
MeshData Quad();
MeshData Cube();
MeshData Sphere(int segments = 20);
/// A little cloud of overlapping spheres.
MeshData Puff();

}  // namespace Primitives
