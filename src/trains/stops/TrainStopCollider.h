#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

class JourneyController;

/// A zone that stops the engine dead, and holds it until whatever happens there calls `AllowTrainToMove`.
class TrainStopCollider : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainStopCollider>& type);

    void StopTrain();
    /// The child keeps control.
    void TemporaryStopTrain();
    void AllowTrainToMove();
    /// Arms it for the next entry.
    void ResetStopCollider();
    void DisallowTrainToMove() { ResetStopCollider(); }

    bool CanStopTrain = true;
    SceneEvent<> OnStopTrainEntered;

private:
    void OnStarted() override { ResetStopCollider(); }
    void OnZoneEnter(Collider&) override;
    void TakeEffect();

    Ref<JourneyController> journeyController;
    bool hasStoppedTrain = false;
};
