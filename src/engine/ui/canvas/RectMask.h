#pragma once

#include "engine/ui/UiElement.h"

/// Nothing on or below its object is seen or touched outside the upright box round it.
class RectMask : public UiElement {
public:
    void HandDown(CanvasState& state) const override {
        const Rect own = GetRectTransform().ScreenRect();
        const Rect outer = state.clip.value_or(own);
        const Vec2 min = glm::max(own.Min(), outer.Min());
        state.clip = Rect::FromCorners(min, glm::max(min, glm::min(own.Max(), outer.Max())));
    }
};
