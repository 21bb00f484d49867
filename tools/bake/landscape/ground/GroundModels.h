#pragma once

#include "bake/landscape/ground/GroundLattice.h"
#include "bake/models/mesh/Model.h"

namespace Bake::Landscape {

/// A loop is cut into pieces that move by themselves; any other landscape is one piece.
size_t PieceCount(const Extent& extent);
size_t PieceAt(const Extent& extent, float x);
/// The origin of the piece's own space.
Vec3 PieceOrigin(const Extent& extent, size_t piece);

/// For each piece, the ground as it is drawn: a part for each chunk, so that those out of view cost nothing.
std::vector<Model> MakeVisibleGround(const Extent& extent, GroundLattice& lattice);
/// For each piece, a coarse copy of the ground within reach of the track, for things to land on.
std::vector<Model> MakeSolidGround(const Extent& extent, GroundLattice& lattice);

}  // namespace Bake::Landscape
