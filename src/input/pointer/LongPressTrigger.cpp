/*
 * Waits out a press in a routine and raises the event once, unless a release, a new press or
 * deactivation stops the wait first.
 */
#include "input/pointer/LongPressTrigger.h"

void LongPressTrigger::Describe(TypeBuilder<LongPressTrigger>& type) {
    type.Field("onLongPressBegin", &LongPressTrigger::onLongPressBegin);
    type.Field("duration", &LongPressTrigger::duration);
    type.Field("moveTolerance", &LongPressTrigger::moveTolerance);
}

void LongPressTrigger::OnPointerDown(PointerEvent& pointer) {
    pressRoutine.Stop();
    if (IsActiveAndEnabled()) pressRoutine = StartRoutine(WaitForLongPress(pointer));
}

void LongPressTrigger::OnPointerUp(PointerEvent&) { pressRoutine.Stop(); }

TimedRoutine LongPressTrigger::WaitForLongPress(Ref<PointerEvent> pointer) {
    co_await Seconds(duration);
    if (!pointer || pointer->isDragging) co_return;
    // Measured once, when the time is up, so a finger that strayed and came back still counts, as
    // does one exactly at the tolerance.
    if (Length(pointer->position - pointer->pressPosition) > moveTolerance) co_return;
    onLongPressBegin.Invoke();
}
