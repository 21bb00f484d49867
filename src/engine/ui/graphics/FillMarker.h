#pragma once

#include "engine/ui/graphics/Image.h"

/// Rides on the end of a filling bar. It is a child of the bar's `Image`.
class FillMarker : public UiElement {
public:
    void OnLateFrame() override {
        const Vec2 end(GetTransform().Parent()->GetComponent<Image>()->FillAmount(), 0.5f);
        if (RectTransform& rect = GetRectTransform(); rect.AnchorMin() != end) rect.SetAnchors(end, end);
    }
};
