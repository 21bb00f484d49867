#pragma once

#include "core/EventSlot.h"
#include "engine/scene/SceneComponent.h"
#include "engine/spline/Spline.h"
#include "input/touch/MultiTouchInputService.h"

class InteractiveObject;

namespace Pellimore::PathDrawing {

/// Turns a finger's stroke over the ground into a smooth spline: the stroke is projected onto the ground, thinned,
/// and made a Catmull-Rom curve. A stroke may start anywhere, or only on a handle when one is given.
class PathDrawingController : public SceneComponent {
public:
    static void Describe(TypeBuilder<PathDrawingController>& type);

    IEventRegister<Spline>& CreatedPath() { return createdPath; }
    IEventRegister<TouchPtr>& StartedDrawingPath() { return startedDrawingPath; }
    IEventRegister<TouchPtr>& FinishedDrawingPath() { return finishedDrawingPath; }

    /// Ignores a stroke of which no point lies on the ground.
    void CreatePath(std::span<const Vec2> screenPositions);

private:
    void OnStarted() override;
    void OnDragBegan(TouchPtr touch);
    void OnReleased(TouchPtr touch);

    Ref<InteractiveObject> pathDrawingHandle;
    LayerMask raycastLayerMask;
    Ref<MultiTouchInputService> inputService;
    std::vector<int> draggingInputs;
    EventSlot<Spline> createdPath;
    EventSlot<TouchPtr> startedDrawingPath;
    EventSlot<TouchPtr> finishedDrawingPath;
};

}  // namespace Pellimore::PathDrawing
