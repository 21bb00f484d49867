#pragma once

#include "input/interactions/InteractionBase.h"

/// Does nothing but tell its listeners. The two ends of a journey each have one.
class RaiseEventObjectInteraction : public InteractionBase {
public:
    IEventRegister<>& EventHappened() { return eventHappened; }

    void Trigger() override {
        Log::Info("RaiseEventObjectInteraction triggered");
        started.Trigger();
        eventHappened.Trigger();
        finished.Trigger();
    }

private:
    EventSlot<> eventHappened;
};
