#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

class JourneyController;
class TrainCharacter;

/// Brings the engine gently to the rails nearest this object, and then gives it back to the child. It acts once.
class TrainGradualStopInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainGradualStopInteraction>& type);

    void TemporaryStopTrain();
    void ResetStopInteraction() { hasStoppedTrain = false; }

private:
    TrainCharacter& Engine() const;
    bool SetOff();
    void KeepCrawling();
    TimedRoutine BrakeWhileTravelling();
    void ResumeControl();

    Ref<JourneyController> journeyController;
    SceneEvent<> OnStopTrainEntered;
    bool hasStoppedTrain = false;
};
