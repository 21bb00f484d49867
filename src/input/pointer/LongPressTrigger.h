#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneComponent.h"

/// Tells when a finger has rested on its interface object for a while without dragging it.
class LongPressTrigger : public SceneComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<LongPressTrigger>& type);

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;

private:
    void OnDeactivated() override { pressRoutine.Stop(); }
    TimedRoutine WaitForLongPress(Ref<PointerEvent> pointer);

    SceneEvent<> onLongPressBegin;
    float duration = 0.5f;     ///< Seconds.
    float moveTolerance = 20;  ///< Screen pixels the finger may wander.
    RoutineHandle pressRoutine;
};
