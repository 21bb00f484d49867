#pragma once

#include "bake/models/mesh/Mesh.h"

namespace Bake {

/// Lowers each point by `curvature.x` times x squared plus `curvature.y` times z squared.
void Bend(Mesh& mesh, Vec2 curvature);
/// Smooth lumps up to `height` high, the same for the same seed.
void Roughen(Mesh& mesh, float height, float wavelength, int seed);
/// Casts a picture of that size on the mesh from +z. What it misses gets the picture's edge, and the back its corner.
void ProjectPicture(Mesh& mesh, Vec2 size, float lift);

}  // namespace Bake
