/*
 * Judges each drag on the scroll rect by its direction, once it has moved far enough. The start
 * handler notes the object under the pointer and where the drag began; the update handler compares
 * the way moved with dragOutDirVector. A drag across that vector is left to the scroll rect, while
 * one along it ends the scrolling and goes to OnItemDragOut. isDragOutInited marks the choice as
 * made until a new drag starts on an object.
 */
#include "creator/palette/MultiDragScrollViewController.h"

#include "engine/input/PointerEvent.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "input/pointer/MultiEventMultiTouchScrollRect.h"

namespace {

constexpr float ScrollFrom = 45, ScrollTo = 135;  ///< Degrees from the way out: a drag in between scrolls.

}  // namespace

void MultiDragScrollViewController::Describe(TypeBuilder<MultiDragScrollViewController>& type) {
    using Self = MultiDragScrollViewController;
    type.Field("scrollRect", &Self::scrollRect);
    type.Field("dragThreshold", &Self::dragThreshold);
    type.Field("dragOutDirVector", &Self::dragOutDirVector);
}

void MultiDragScrollViewController::OnCreated() {
    scrollRect->OnStartDrag.AddListener({this, &MultiDragScrollViewController::HandleStartDrag});
    scrollRect->OnUpdateDrag.AddListener({this, &MultiDragScrollViewController::HandleUpdateDrag});
}

void MultiDragScrollViewController::OnStarted() {
    const Ref<CanvasScaler> scaler = GetComponentInParent<CanvasScaler>();
    // Converts screen pixels to reference pixels: a reference height of 1080 on a screen 2160 high
    // gives 0.5, so a threshold of 25 takes more than 50 screen pixels. Without a scaler the ratio
    // stays 1.
    if (scaler) canvasToScreenRatio = scaler->ReferenceResolution().y / float(Screen::Height());
}

void MultiDragScrollViewController::OnDestroyed() {
    if (!scrollRect) return;
    scrollRect->OnStartDrag.RemoveListener({this, &MultiDragScrollViewController::HandleStartDrag});
    scrollRect->OnUpdateDrag.RemoveListener({this, &MultiDragScrollViewController::HandleUpdateDrag});
}

void MultiDragScrollViewController::HandleStartDrag(PointerEvent& pointer) {
    // Cleared first, so that a drag starting on nothing does not go on with the previous object.
    selectedObject = nullptr;
    if (!pointer.currentHit.object) return;
    isDragOutInited = false;
    selectedObject = pointer.currentHit.object;
    initInputPos = pointer.position;
}

void MultiDragScrollViewController::HandleUpdateDrag(PointerEvent& pointer) {
    if (!selectedObject || isDragOutInited) return;
    const Vec2 moved = pointer.position - initInputPos;
    const bool isLong = Length(moved) * Length(dragOutDirVector) >= 1e-15f;
    const float angle = isLong ? Angle(moved, dragOutDirVector) : 0;
    const bool passed = Length(moved) * canvasToScreenRatio > dragThreshold;
    // With the vector pointing down, a sideways move measures 90 degrees and scrolls, and a
    // straight pull down measures 0. At exactly 45, or from 135 up, nothing is decided, and a
    // later update of the same drag may still go either way.
    if (passed && ScrollFrom < angle && angle < ScrollTo) {
        isDragOutInited = true;
    } else if (passed && angle < ScrollFrom) {
        DragOutSelectedObject(pointer);
    }
}

void MultiDragScrollViewController::DragOutSelectedObject(PointerEvent& pointer) {
    if (!selectedObject) return;
    scrollRect->StopMovement();
    scrollRect->OnEndDrag(pointer);
    const Ref<SceneObject> tile = selectedObject;
    isDragOutInited = true;  // Once: the finger now carries the prop.
    OnItemDragOut.Invoke(tile, pointer);
}
