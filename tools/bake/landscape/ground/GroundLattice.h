#pragma once

#include <functional>

#include "bake/landscape/ground/GroundSample.h"
#include "bake/landscape/plan/Extent.h"

namespace Bake::Landscape {

using GroundTriangle = std::array<GroundSample, 3>;

/// Covers the map with right triangles, halving each only where the ground's shape, colour or shade needs it. Halving
/// one also halves its neighbour across the long side, so there are no cracks.
class GroundLattice {
public:
    using Sampler = std::function<GroundSample(Vec2 point)>;
    /// Whether `middle` differs too much from the mean of `a` and `b` to be left out.
    using Judge = std::function<bool(const GroundSample& a, const GroundSample& middle, const GroundSample& b)>;
    /// Whether something may lie between two neighbours that neither of them shows.
    using Hint = std::function<bool(const GroundSample& a, const GroundSample& b)>;

    struct Rules {
        Judge needsMiddle;
        /// Near the camera the finest level halves the spacing at which the ground is otherwise sampled, for thin
        /// marks. A middle there is looked at only where `mayHide` holds for its neighbours, and kept where `hides`.
        Hint mayHide;
        Judge hides;
    };

    /// `sampler` is called from several threads.
    GroundLattice(const Extent& extent, Sampler sampler);

    void ForEachTriangle(const Rules& rules, const std::function<void(const GroundTriangle&)>& visit);

private:
    using Point = IntVec2;

    Vec2 ToMap(Point point) const;
    int StrideAt(int row) const;
    GroundSample SampleAt(Point point) const;

    void MarkSides(int half, const Rules& rules);
    void MarkSquares(int half, const Rules& rules);
    bool Needs(Point middle, Point toEnd, const Rules& rules) const;
    bool IsMarked(Point point) const;
    size_t IndexOf(Point point) const;
    void Descend(Point a, Point b, Point corner, const std::function<void(const GroundTriangle&)>& visit) const;

    Extent extent;
    Sampler sampler;
    Point size;                                   ///< In cells.
    std::vector<std::vector<GroundSample>> rows;  ///< Far rows keep only every few points, or none.
    std::vector<bool> marks;                      ///< The points that become vertices.
};

}  // namespace Bake::Landscape
