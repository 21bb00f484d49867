#pragma once

#include "bake/models/mesh/Mesh.h"
#include "bake/models/shapes/Outline.h"

// Shapes that are round in section. All have exact normals.
namespace Bake {

/// Turns a profile of (radius, height) about the y axis.
Mesh MakeLathe(const Corners& profile, const Fineness& fineness);
Mesh MakeEllipsoid(Vec3 radii, const Fineness& fineness);
/// Lies flat. Less than 360 degrees gives an arc centred on +z, with round ends.
Mesh MakeTorus(float ringRadius, float tubeRadius, float degrees, const Fineness& fineness);
/// A smooth curve through two or more points, with round ends. The radii are spread evenly along it.
Mesh MakeTube(std::span<const Vec3> points, std::span<const float> radii, const Fineness& fineness);
/// An oval looking along +z with a whole picture on it, laid on an ellipsoid unless `radii` is zero.
Mesh MakeFacePatch(Vec2 size, Vec3 radii, float lift, const Fineness& fineness);

}  // namespace Bake
