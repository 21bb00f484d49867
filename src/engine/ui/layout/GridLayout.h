#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Puts its children in equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size);

    float PreferredSize(Dimension dimension) const override { return Padded(dimension, Extent()[dimension]); }
    void Arrange(Dimension dimension) override;

private:
    /// Columns and rows in use.
    IntVec2 CellCount() const;
    Vec2 Extent() const { return glm::max(Vec2(CellCount()) * (cellSize + Spacing()) - Spacing(), 0.0f); }

    Vec2 cellSize{100};
    int columns = 0;  ///< 0: as many as fit.
};
