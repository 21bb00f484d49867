/*
 * Lets the window be dragged and resized by pointer, and fits a rectangle to the screen's safe
 * area. Both drag handlers turn pixel movement into canvas units first, then add it to the
 * target's present state, so no start position is stored. The safe area is polled each frame, but
 * anchors are written just when it has changed.
 */
#include "devtools/window/WindowComponents.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Pellimore::DebugWindow::UI {
namespace {

/// A drag in screen pixels, in canvas units.
Vec2 InCanvasUnits(const CanvasScaler& scaler, Vec2 delta) {
    // Works per axis: with a reference width of 1920 on a screen 3840 pixels wide, a drag of 100
    // pixels moves the window by 50 units.
    return delta * scaler.ReferenceResolution() / Screen::Size();
}

}  // namespace

void CanvasDragger::Describe(TypeBuilder<CanvasDragger>& type) {
    type.Field("dragTarget", &CanvasDragger::dragTarget);
    type.Field("canvasScaler", &CanvasDragger::canvasScaler);
}

void CanvasDragger::OnDrag(PointerEvent& pointer) {
    dragTarget->SetAnchoredPosition(dragTarget->AnchoredPosition() + InCanvasUnits(*canvasScaler, pointer.delta));
}

void CanvasResizer::Describe(TypeBuilder<CanvasResizer>& type) {
    type.Field("resizeTarget", &CanvasResizer::resizeTarget);
    type.Field("canvasScaler", &CanvasResizer::canvasScaler);
    type.Field("resizeOrigin", &CanvasResizer::resizeOrigin);
}

void CanvasResizer::OnActivated() {
    // Both anchors must be at (1, 1). The error is reported on activation, and OnDrag then ignores
    // drags without logging each one.
    if (!Approximately(resizeTarget->AnchorMin(), Vec2(1)) || !Approximately(resizeTarget->AnchorMax(), Vec2(1))) {
        Log::Write(LogKind::Error, "The window " + resizeTarget->GetObject().Path() + " must hang from its top right",
                   this);
    }
}

void CanvasResizer::OnDrag(PointerEvent& pointer) {
    if (!Approximately(resizeTarget->AnchorMin(), Vec2(1)) || !Approximately(resizeTarget->AnchorMax(), Vec2(1)))
        return;
    const Vec2 delta = InCanvasUnits(*canvasScaler, pointer.delta);
    const Vec2 size = resizeTarget->Size();
    float width = 0;
    // The left corner grows the window when dragged left, so its x is subtracted. From a width of
    // 1000, a delta of 50 gives 1050 at the right corner and 950 at the left.
    switch (resizeOrigin) {
        case Origin::BottomRight: width = size.x + delta.x; break;
        case Origin::BottomLeft: width = size.x - delta.x; break;
        default: throw std::out_of_range("There is no such corner");
    }
    // Dragging down gives a negative y and must add height: 700 with a delta of -30 becomes 730.
    const float height = size.y - delta.y;
    resizeTarget->SetSizeDelta({std::max(MinSize.x, width), std::max(MinSize.y, height)});
    // The window hangs from its right side, so widening by the right corner also needs a move to
    // the right. At the minimum width the move is left out, or the window would slide along with
    // the pointer.
    if (resizeOrigin == Origin::BottomRight && width > MinSize.x) {
        resizeTarget->SetAnchoredPosition(resizeTarget->AnchoredPosition() + Vec2(delta.x, 0));
    }
}

void SafeAreaBoundsSetter::Describe(TypeBuilder<SafeAreaBoundsSetter>& type) {
    type.Field("dimension", &SafeAreaBoundsSetter::dimension);
}

void SafeAreaBoundsSetter::OnCreated() {
    // Must be found before ApplySafeArea, which does nothing without it.
    rTransform = GetObject().GetComponent<RectTransform>();
    ApplySafeArea();
}

void SafeAreaBoundsSetter::ApplySafeArea() {
    const Rect safe = Screen::SafeArea();
    // Runs every frame, so an unchanged area returns early.
    if (safe == lastSafeArea || !rTransform) return;
    lastSafeArea = safe;
    const Vec2 screen = Screen::Size();
    // Starting from the present anchors leaves the axis that is not chosen as it was.
    Vec2 min = rTransform->AnchorMin();
    Vec2 max = rTransform->AnchorMax();
    if (dimension != AffectedDimension::Vertical) {
        // Anchors are fractions of the screen: a safe area from x 100 and 1800 wide on a screen of
        // 2000 gives 0.05 and 0.95.
        min.x = safe.x / screen.x;
        max.x = (safe.x + safe.width) / screen.x;
    }
    if (dimension != AffectedDimension::Horizontal) {
        min.y = safe.y / screen.y;
        max.y = (safe.y + safe.height) / screen.y;
    }
    rTransform->SetAnchors(min, max);
}

}  // namespace Pellimore::DebugWindow::UI
