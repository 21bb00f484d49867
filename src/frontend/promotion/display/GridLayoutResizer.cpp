/*
 * Watches a grid's size and child count each frame and, when either changes, works out how far its
 * cells can grow to use up the row. The growth is measured from the cell size found at creation.
 */
#include "frontend/promotion/display/GridLayoutResizer.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayout.h"

namespace Pellimore::CrossPromoUI {

void GridLayoutResizer::Describe(TypeBuilder<GridLayoutResizer>& type) {
    type.Field("target", &GridLayoutResizer::target);
    type.Field("maximumGrowthFactor", &GridLayoutResizer::maximumGrowthFactor);
}

float GridLayoutResizer::GrowthFactor(float width, float cellWidth, float spacing, int childCount, float maximum) {
    if (cellWidth <= 0 || childCount <= 0) return 1;
    if (width < cellWidth) return 1;
    float fitting = 1;
    float room = width - cellWidth;
    const float step = cellWidth + spacing;
    // Counts the cells that fit, then adds the leftover as a fraction. Width 350, cells of 100 and
    // spacing 10 leave 250, then 140, then 30, so 3.27 cells fit.
    while (room >= step) {
        room -= step;
        fitting += 1;
    }
    fitting += std::max(room, 0.0f) / step;
    const float whole = std::floor(fitting);
    // Three or more tiles share the leftover of 3.27 as a factor of 1.09; two tiles would get
    // 1.64, which the maximum cuts down.
    return std::min(fitting / std::min(static_cast<float>(childCount), whole), maximum);
}

void GridLayoutResizer::OnCreated() {
    targetRect = target->GetObject().GetComponent<RectTransform>();
    // Kept once, because SetCellSize changes what CellSize returns and later growth would
    // otherwise build on earlier growth.
    if (!originalCellSize) originalCellSize = target->CellSize();
    childCount = static_cast<int>(target->GetTransform().ChildCount());
}

void GridLayoutResizer::OnFrame() {
    const int count = static_cast<int>(target->GetTransform().ChildCount());
    const Vec2 size = targetRect->Size();
    if (count == childCount && size == lastSize) return;
    childCount = count;
    lastSize = size;
    Recalculate();
}

void GridLayoutResizer::Recalculate() {
    const float factor =
        GrowthFactor(targetRect->Size().x, originalCellSize->x, target->Spacing().x, childCount, maximumGrowthFactor);
    target->SetCellSize(factor > 1 ? *originalCellSize * factor : *originalCellSize);
}

}  // namespace Pellimore::CrossPromoUI
