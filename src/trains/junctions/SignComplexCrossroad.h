#pragma once

#include "engine/events/SceneEvent.h"
#include "input/interactions/InteractionBase.h"

/// A road sign at a crossroad, wired to the crossroad's handler for it.
class SignComplexCrossroad : public InteractionBase {
public:
    static void Describe(TypeBuilder<SignComplexCrossroad>& type) {
        type.Base<InteractionBase>();
        type.Field("SignTriggeredEvent", &SignComplexCrossroad::SignTriggeredEvent);
    }

    void Trigger() override {
        started.Trigger();
        SignTriggeredEvent.Invoke();
        finished.Trigger();
    }

private:
    SceneEvent<> SignTriggeredEvent;
};
