#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/spline/Spline.h"

namespace Bake::Landscape {

/// A curve as short straight pieces, for asking very often how near it passes on the map.
class Polyline {
public:
    struct Nearest {
        float distance = Infinity;
        Vec3 point;
        float overshoot = 0;  ///< How far past one of the ends the asking point lies.
    };

    explicit Polyline(const Spline& curve);

    /// An infinite distance when the line is farther off than `reach`.
    Nearest Find(Vec2 point, float reach) const;
    /// Round the whole line, flattened to height 0.
    Bounds Box() const;

private:
    Nearest FindOnPiece(size_t piece, Vec2 point) const;
    float HeightBeside(size_t piece, Vec2 point) const;

    std::vector<Vec3> points;
    std::vector<Vec2> headings;  ///< Of the curve itself, at each point.
    std::vector<Bounds> blocks;  ///< Each round a run of pieces, flattened to height 0.
};

}  // namespace Bake::Landscape
