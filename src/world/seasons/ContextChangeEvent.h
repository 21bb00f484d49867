#pragma once

#include "core/context/GameContext.h"
#include "world/interactions/RaiseEventObjectInteraction.h"

/// At a journey's end: says which way the next part runs, and at what time of day.
class ContextChangeEvent : public SceneComponent {
public:
    static void Describe(TypeBuilder<ContextChangeEvent>& type);

    void UpdateContext();

private:
    void OnCreated() override;

    Ref<RaiseEventObjectInteraction> raiseEventObjectInteraction;
    bool returnJourney = false;
    TimePeriod dayTimePeriod = TimePeriod::Morning;
};
