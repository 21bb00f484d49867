/*
 * Places children in equal cells, one direction at a time, with the cells aligned as one block.
 * The number of columns is worked out anew from the present width, so the width must be settled
 * before the rows are placed or a height is asked for.
 */
#include "engine/ui/layout/GridLayout.h"

namespace {

/// Cells sized to fill a row exactly must not spill into the next through rounding.
constexpr float FitTolerance = 1e-3f;

}  // namespace

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Property("cellSize", &GridLayout::CellSize, &GridLayout::SetCellSize);
    type.Field("columns", &GridLayout::columns);
}

void GridLayout::SetCellSize(Vec2 size) {
    cellSize = size;
    InvalidateLayout();
}

void GridLayout::Arrange(Dimension dimension) {
    const int across = CellCount().x;
    const float start = AlignedStart(dimension, Extent()[dimension]);
    const float step = (cellSize + Spacing())[dimension];
    for (int index = 0; const auto& item : Items()) {
        const Vec2 cell(index % across, index / across);
        Put(*item, dimension, start + cell[dimension] * step, cellSize[dimension]);
        ++index;
    }
}

IntVec2 GridLayout::CellCount() const {
    const int count = static_cast<int>(Items().size());
    // Without children there is nothing to divide by below.
    if (count == 0) return {};
    // The last cell has no spacing after it, so one is added to the room: 320 with cells of 100
    // and spacing of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((Room(Horizontal) + Spacing().x) / (cellSize.x + Spacing().x) + FitTolerance);
    // At least one column even when none fits, and no more than there are children, so that a
    // short row is aligned by its true width.
    const int across = Clamp(columns > 0 ? columns : fitting, 1, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    return {across, (count + across - 1) / across};
}
