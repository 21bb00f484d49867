/*
 * Samples the ground on a square grid and cuts it into right triangles, fine only where the
 * caller's rules ask for it. The constructor fills the store of samples in parallel. Each walk
 * then marks vertices from the finest level to the coarsest, since a mark calls for the coarser
 * ones that its triangles hang on, and afterwards descends from whole tiles, halving a triangle
 * while the middle of its long side is marked. Marks are made anew for each walk but samples are
 * kept, so one lattice serves several sets of rules.
 */
#include "bake/landscape/ground/GroundLattice.h"

#include "bake/frame/Parallel.h"

namespace Bake::Landscape {

namespace {

constexpr float CellSize = 0.125f;
// Must be a power of two, as tiles are halved down to single cells: a tile of 4 would have 32
// cells and the levels 16, 8, 4, 2 and 1.
constexpr int CellsPerTile = Extent::TileSize / CellSize;
/// Near the camera every other point is sampled beforehand; the rest only where thin paint may need them.
constexpr int NearStride = 2;

/// From a square's middle to a corner. Diagonals alternate, so that each runs into the middle of the square above.
IntVec2 Diagonal(IntVec2 middle, int half) {
    const IntVec2 square = middle / (2 * half);
    // With `half` 1, the square round (1, 1) is split from (0, 0) to (2, 2), and the one round (3,
    // 1) from (2, 2) to (4, 0). Both meet in (2, 2), the middle of the square above.
    return {half, (square.x + square.y) % 2 == 0 ? half : -half};
}

}  // namespace

GroundLattice::GroundLattice(const Extent& extent, Sampler sampler)
    : extent(extent),
      sampler(std::move(sampler)),
      size(RoundToInt(extent.Length() / CellSize), RoundToInt((extent.back - extent.front) / CellSize)),
      rows(size.y + 1) {
    ParallelFor(rows.size(), [this](int row) {
        const int stride = StrideAt(row);
        if (row % stride != 0) return;
        // Each call fills a row of its own, so no lock is needed. `this->` picks the member, as
        // the parameter of that name has been moved from.
        for (int x = 0; x <= size.x; x += stride) rows[row].push_back(this->sampler(ToMap({x, row})));
    });
}

void GroundLattice::ForEachTriangle(const Rules& rules, const std::function<void(const GroundTriangle&)>& visit) {
    marks.assign((size.x + 1) * (size.y + 1), false);
    for (int half = 1; half < CellsPerTile; half *= 2) {
        MarkSides(half, rules);
        MarkSquares(half, rules);
    }
    constexpr int Half = CellsPerTile / 2;
    for (int y = Half; y < size.y; y += CellsPerTile) {
        for (int x = Half; x < size.x; x += CellsPerTile) {
            const Point middle{x, y};
            const Point along = Diagonal(middle, Half);
            const Point across{along.x, -along.y};
            for (const Point& corner : {middle + across, middle - across}) {
                Descend(middle - along, middle + along, corner, visit);
            }
        }
    }
}

Vec2 GroundLattice::ToMap(Point point) const { return Vec2(extent.left, extent.front) + Vec2(point) * CellSize; }

int GroundLattice::StrideAt(int row) const {
    const float z = ToMap({0, row}).y;
    if (z <= 16) return NearStride;
    return z <= 40 ? 2 * NearStride : 4 * NearStride;
}

GroundSample GroundLattice::SampleAt(Point point) const {
    const int stride = StrideAt(point.y);
    const bool isKept = point.x % stride == 0 && point.y % stride == 0;
    // In a row with a stride of 4, x = 12 is entry 3, while x = 13 is sampled afresh at each call.
    return isKept ? rows[point.y][point.x / stride] : sampler(ToMap(point));
}

/// The middles of the sides of squares `2 * half` across. Each is needed by the four smaller squares round it.
void GroundLattice::MarkSides(int half, const Rules& rules) {
    const int quarter = half / 2;
    for (int y = 0; y <= size.y; y += half) {
        const bool runsAlongX = y / half % 2 == 0;
        for (int x = runsAlongX ? half : 0; x <= size.x; x += 2 * half) {
            const bool isNeededBelow =
                quarter > 0 && (IsMarked({x - quarter, y - quarter}) || IsMarked({x + quarter, y - quarter}) ||
                                IsMarked({x - quarter, y + quarter}) || IsMarked({x + quarter, y + quarter}));
            const Point toEnd = runsAlongX ? Point(half, 0) : Point(0, half);
            // Marks are set here but never cleared. Both ends of a loop write to the same mark,
            // and a plain assignment at the right end could undo what the left end needs.
            if (isNeededBelow || Needs({x, y}, toEnd, rules)) marks[IndexOf({x, y})] = true;
        }
    }
}

/// The middles of those squares. Each is needed by the middles of its four sides.
void GroundLattice::MarkSquares(int half, const Rules& rules) {
    for (int y = half; y < size.y; y += 2 * half) {
        for (int x = half; x < size.x; x += 2 * half) {
            marks[IndexOf({x, y})] = IsMarked({x - half, y}) || IsMarked({x + half, y}) || IsMarked({x, y - half}) ||
                                     IsMarked({x, y + half}) || Needs({x, y}, Diagonal({x, y}, half), rules);
        }
    }
}

bool GroundLattice::Needs(Point middle, Point toEnd, const Rules& rules) const {
    const int stride = StrideAt(middle.y);
    // Levels finer than the stored spacing are passed over, except the finest one near the camera.
    // There the middle is not in the store, so it is sampled only once `mayHide` has held for the
    // ends.
    if (std::max(std::abs(toEnd.x), std::abs(toEnd.y)) < stride) {
        if (stride != NearStride || !rules.mayHide) return false;
        const GroundSample ends[] = {SampleAt(middle - toEnd), SampleAt(middle + toEnd)};
        return rules.mayHide(ends[0], ends[1]) && rules.hides(ends[0], SampleAt(middle), ends[1]);
    }
    return rules.needsMiddle(SampleAt(middle - toEnd), SampleAt(middle), SampleAt(middle + toEnd));
}

bool GroundLattice::IsMarked(Point point) const {
    const bool isOnMap = point.y >= 0 && point.y <= size.y && (extent.isLoop || (point.x >= 0 && point.x <= size.x));
    return isOnMap && marks[IndexOf(point)];
}

/// The two ends of a loop share their marks, and so fit each other.
size_t GroundLattice::IndexOf(Point point) const {
    // On a loop 64 cells long, x = -1 becomes 63 and x = 64 becomes 0.
    return point.y * (size.x + 1) + (extent.isLoop ? (point.x + size.x) % size.x : point.x);
}

void GroundLattice::Descend(Point a, Point b, Point corner,
                            const std::function<void(const GroundTriangle&)>& visit) const {
    const Point middle = (a + b) / 2;
    // Ends with an odd sum have no grid point halfway. An unmarked middle can end the descent,
    // because a marked point further down would have had this one marked too.
    if (middle * 2 != a + b || !IsMarked(middle)) return visit({SampleAt(a), SampleAt(b), SampleAt(corner)});
    Descend(a, corner, middle, visit);
    Descend(corner, b, middle, visit);
}

}  // namespace Bake::Landscape
