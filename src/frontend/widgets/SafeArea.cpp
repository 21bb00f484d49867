/*
 * Turns the screen's safe area from pixels into anchor fractions, on creation, on activation and
 * then on each frame, writing anchors only when the area has changed.
 */
#include "frontend/widgets/SafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Pellimore::UI::Layout {

void SafeArea::OnActivated() { ApplySafeArea(Screen::SafeArea()); }

void SafeArea::OnFrame() { ApplySafeArea(Screen::SafeArea()); }

void SafeAreaBoundsSetter::OnCreated() {
    rTransform = GetObject().GetComponent<RectTransform>();
    if (!rTransform) rTransform = GetObject().AddComponent<RectTransform>();
    ApplySafeArea(Screen::SafeArea());
}

void SafeAreaBoundsSetter::ApplySafeArea(Rect safeArea) {
    // Without a transform the area is not remembered, so it is still applied once there is one.
    if (safeArea == lastSafeArea || !rTransform) return;
    lastSafeArea = safeArea;
    Vec2 min = rTransform->AnchorMin(), max = rTransform->AnchorMax();
    const Vec2 screen = Screen::Size();
    if (dimension != AffectedDimension::Vertical) {
        // An area from 100 to 1900 on a screen 2000 wide gives anchors 0.05 and 0.95. All passes
        // both tests.
        min.x = safeArea.x / screen.x;
        max.x = safeArea.Max().x / screen.x;
    }
    if (dimension != AffectedDimension::Horizontal) {
        min.y = safeArea.y / screen.y;
        max.y = safeArea.Max().y / screen.y;
    }
    rTransform->SetAnchors(min, max);
}

}  // namespace Pellimore::UI::Layout
