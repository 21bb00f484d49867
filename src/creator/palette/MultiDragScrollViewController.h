#pragma once

#include "engine/events/Event.h"
#include "engine/scene/SceneComponent.h"

// clang-format off
namespace Pellimore::UI::Controls { class MultiEventMultiTouchScrollRect; }
// clang-format on
class PointerEvent;

/// Tells a drag that scrolls the palette from one that pulls a tile out of it: sideways scrolls, downwards pulls.
class MultiDragScrollViewController : public SceneComponent {
public:
    static void Describe(TypeBuilder<MultiDragScrollViewController>& type);

    /// The tile, and the finger that pulls it.
    Event<Ref<SceneObject>, PointerEvent&> OnItemDragOut;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void HandleStartDrag(PointerEvent& pointer);
    void HandleUpdateDrag(PointerEvent& pointer);
    void DragOutSelectedObject(PointerEvent& pointer);

    Ref<Pellimore::UI::Controls::MultiEventMultiTouchScrollRect> scrollRect;
    float dragThreshold = 25;  ///< Reference pixels.
    Ref<SceneObject> selectedObject;
    bool isDragOutInited = false;
    float canvasToScreenRatio = 1;
    Vec2 initInputPos;
    Vec2 dragOutDirVector{0, -1};
};
