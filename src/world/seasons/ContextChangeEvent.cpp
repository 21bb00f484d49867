/*
 * Waits for an interaction's event, and then writes the configured direction and time of day to
 * the shared GameContext.
 */
#include "world/seasons/ContextChangeEvent.h"

void ContextChangeEvent::Describe(TypeBuilder<ContextChangeEvent>& type) {
    type.Field("raiseEventObjectInteraction", &ContextChangeEvent::raiseEventObjectInteraction);
    type.Field("returnJourney", &ContextChangeEvent::returnJourney);
    type.Field("dayTimePeriod", &ContextChangeEvent::dayTimePeriod);
}

void ContextChangeEvent::OnCreated() {
    raiseEventObjectInteraction->EventHappened().AddListener({this, &ContextChangeEvent::UpdateContext});
}

void ContextChangeEvent::UpdateContext() {
    // Set first, so that anything SetTimePeriod sets off already sees the new direction.
    GameContext::ReturnJourney = returnJourney;
    GameContext::DayTime.SetTimePeriod(dayTimePeriod);
}
