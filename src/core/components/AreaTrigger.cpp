/*
 * Compares the distance to the other transform with the radius on each physics step, and raises an
 * event only when the result disagrees with the remembered triggerEntered flag.
 */
#include "core/components/AreaTrigger.h"

void AreaTrigger::Describe(TypeBuilder<AreaTrigger>& type) {
    type.Field("otherTransform", &AreaTrigger::otherTransform);
    type.Field("radius", &AreaTrigger::radius);
    type.Field("OnOtherTransformEnter", &AreaTrigger::OnOtherTransformEnter);
    type.Field("OnOtherTransformExit", &AreaTrigger::OnOtherTransformExit);
    type.Field("invokeExitEventOnDisable", &AreaTrigger::invokeExitEventOnDisable);
    type.Property("triggerEntered", &AreaTrigger::triggerEntered);
    type.Operation("SetOtherTransform", &AreaTrigger::SetOtherTransform);
    type.Operation("SetRadius", &AreaTrigger::SetRadius);
    type.Operation("LeaveAreaTrigger", &AreaTrigger::LeaveAreaTrigger);
    type.Operation("OverrideTriggerEnteredState", &AreaTrigger::OverrideTriggerEnteredState);
}

void AreaTrigger::LeaveAreaTrigger() {
    // Cleared before the event, so listeners already see the new state, and a state that one of
    // them sets is not overwritten.
    triggerEntered = false;
    OnOtherTransformExit.Invoke();
}

void AreaTrigger::OnPhysicsStep() {
    if (!otherTransform) return;
    // Both sides are squared, which spares a square root: with radius 5 the limit is 25, so 24
    // enters, 26 leaves and 25 does neither.
    const float sqrDistance = SqrDistance(otherTransform->Position(), GetTransform().Position());
    if (triggerEntered && sqrDistance > radius * radius) {
        LeaveAreaTrigger();
    } else if (!triggerEntered && sqrDistance < radius * radius) {
        triggerEntered = true;
        OnOtherTransformEnter.Invoke();
    }
}

void AreaTrigger::OnDeactivated() {
    if (invokeExitEventOnDisable) LeaveAreaTrigger();
}
