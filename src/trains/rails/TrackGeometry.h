#pragma once

#include "engine/render/resources/MeshData.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/Spline.h"

/// The steps from a spline to visible track that segments and their foundations share.
namespace TrackGeometry {

/// Evenly spaced from end to end, at most `spacing` apart. One point for a spline of no length.
std::vector<SplinePoint> Sample(const Spline& spline, float spacing);

/// Pitches the node with the ground under it, without rolling, and lifts it clear. No ground leaves it as it is.
void AlignNodeWithTerrain(Transform& node, LayerMask terrain);
/// How much higher one rail's ground is than the other's.
float CalculateSideSlopeHeightOffset(Vec3 nodeUp, Vec3 terrainNormal);

/// Two open tubes, in world space.
MeshData MakeRails(const Spline& spline);

/// Joins each ring of `ringSize` vertices to the next, between its corners `from` and `to`.
void JoinRings(MeshData& mesh, std::uint32_t ringSize, std::uint32_t from, std::uint32_t to);

// Laid objects are reused by their index, so a list with a gap is of no use.
void ForgetIfAnyIsGone(std::vector<Ref<SceneObject>>& laid);
void DestroyFrom(std::vector<Ref<SceneObject>>& laid, std::size_t first);

}  // namespace TrackGeometry
