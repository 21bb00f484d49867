#pragma once

#include "bake/models/mesh/Mesh.h"
#include "bake/models/shapes/Outline.h"

// Flat-sided shapes with rounded edges, centred on the origin. All have exact normals.
namespace Bake {

Mesh MakeBox(Vec3 size, float round, const Fineness& fineness);
/// An outline in x and y, given depth along z.
Mesh MakeExtrusion(const Corners& corners, float depth, float round, const Fineness& fineness);

}  // namespace Bake
