#pragma once

#include <optional>

#include "engine/scene/SceneComponent.h"

class GridLayout;
class RectTransform;

namespace Pellimore::CrossPromoUI {

/// Widens a grid's cells, by at most `maximumGrowthFactor`, so that its row is filled.
class GridLayoutResizer : public SceneComponent {
public:
    static void Describe(TypeBuilder<GridLayoutResizer>& type);

    /// How much wider cells may be for this width and number of tiles.
    static float GrowthFactor(float width, float cellWidth, float spacing, int childCount, float maximum);

private:
    void OnCreated() override;
    void OnFrame() override;
    void Recalculate();

    Ref<GridLayout> target;
    float maximumGrowthFactor = 1.2f;
    std::optional<Vec2> originalCellSize;
    Ref<RectTransform> targetRect;
    int childCount = 0;
    Vec2 lastSize{};
};

}  // namespace Pellimore::CrossPromoUI
