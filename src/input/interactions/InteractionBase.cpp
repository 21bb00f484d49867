/*
 * Subscribes Trigger, once at creation, to whichever of four optional sources are set: a tap, a
 * collider, and the start or finish of another interaction. A source assigned later is not
 * listened to.
 */
#include "input/interactions/InteractionBase.h"

#include "input/interactions/TriggerZones.h"
#include "input/touch/InteractiveObject.h"

void InteractionBase::Describe(TypeBuilder<InteractionBase>& type) {
    type.Field("interactiveObject", &InteractionBase::interactiveObject);
    type.Field("colliderTriggerObject", &InteractionBase::colliderTriggerObject);
    type.Field("incidentalStartedTrigger", &InteractionBase::incidentalStartedTrigger);
    type.Field("incidentalFinshedTrigger", &InteractionBase::incidentalFinshedTrigger);
    type.Operation("Trigger", &InteractionBase::Trigger);
}

void InteractionBase::OnCreated() {
    // Trigger is virtual, so a call through this member pointer reaches the derived class's
    // override, and each kind of interaction gets its wiring from here.
    const Action<> trigger(this, &InteractionBase::Trigger);
    if (interactiveObject) interactiveObject->Tapped().AddListener(trigger);
    if (colliderTriggerObject) colliderTriggerObject->ColliderEntered().AddListener(trigger);
    ListenToOtherInteractions();
}

void InteractionBase::ListenToOtherInteractions() {
    const Action<> trigger(this, &InteractionBase::Trigger);
    if (incidentalStartedTrigger) incidentalStartedTrigger->Started().AddListener(trigger);
    if (incidentalFinshedTrigger) incidentalFinshedTrigger->Finished().AddListener(trigger);
}
