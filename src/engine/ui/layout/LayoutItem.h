#pragma once

#include "engine/ui/UiElement.h"

/// Tells the group that holds its object how to treat it.
class LayoutItem : public UiElement {
public:
    static void Describe(TypeBuilder<LayoutItem>& type);

    /// What a `LayoutItem` there asks for, else what its text or group needs, else the size that it has.
    static float PreferredSizeOf(const RectTransform& rect, Dimension dimension);
    static float FlexOf(const RectTransform& rect);
    static bool IsIgnored(const RectTransform& rect);

private:
    std::optional<float> width;
    std::optional<float> height;
    float flex = 0;  ///< Above 0, its length in a row or column is this share of the room that the others leave.
    bool ignored = false;
};
