#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiElement.h"

class CanvasScaler;

namespace Pellimore::DebugWindow::UI {

/// Moves the window with a finger, in canvas units.
class CanvasDragger : public SceneComponent, public IBeginDragHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<CanvasDragger>& type);

    void OnBeginDrag(PointerEvent& /*pointer*/) override {}
    void OnDrag(PointerEvent& pointer) override;

private:
    Ref<RectTransform> dragTarget;
    Ref<CanvasScaler> canvasScaler;
};

/// Resizes a window that hangs from the top right corner by one of its bottom corners.
class CanvasResizer : public SceneComponent, public IBeginDragHandler, public IDragHandler {
public:
    enum class Origin { BottomLeft, BottomRight };
    static inline const Vec2 MinSize{800, 600};

    static void Describe(TypeBuilder<CanvasResizer>& type);

    void OnBeginDrag(PointerEvent& /*pointer*/) override {}
    void OnDrag(PointerEvent& pointer) override;

private:
    void OnActivated() override;

    Ref<RectTransform> resizeTarget;
    Ref<CanvasScaler> canvasScaler;
    Origin resizeOrigin = Origin::BottomRight;
};

/// Keeps its rectangle's anchors on the screen's safe area.
class SafeAreaBoundsSetter : public SceneComponent {
public:
    enum class AffectedDimension { Horizontal, Vertical, All };

    static void Describe(TypeBuilder<SafeAreaBoundsSetter>& type);

private:
    void OnCreated() override;
    void OnActivated() override { ApplySafeArea(); }
    void OnFrame() override { ApplySafeArea(); }
    void ApplySafeArea();

    AffectedDimension dimension = AffectedDimension::All;
    Ref<RectTransform> rTransform;
    Rect lastSafeArea;
};

}  // namespace Pellimore::DebugWindow::UI
