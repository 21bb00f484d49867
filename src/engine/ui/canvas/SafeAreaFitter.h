#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/UiElement.h"

/// Keeps a child of a canvas clear of notches and rounded corners.
class SafeAreaFitter : public UiElement {
public:
    void OnCreated() override { Fit(); }
    void OnLateFrame() override { Fit(); }

private:
    void Fit() {
        const Vec2 min = Screen::SafeArea().Min() / Screen::Size();
        const Vec2 max = Screen::SafeArea().Max() / Screen::Size();
        RectTransform& rect = GetRectTransform();
        if (rect.AnchorMin() != min || rect.AnchorMax() != max) rect.SetAnchors(min, max);
    }
};
