#pragma once

#include "input/interactions/InteractionBase.h"

class Animator;
class TrainStopCollider;
class SleeperInteraction;

/// A big animal dozing on the line, in the train's way. Its first trigger sends it to the side, where it lies down
/// again and lets the train go; later ones only make it moo.
class MoveOutOfWaySleepingInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<MoveOutOfWaySleepingInteraction>& type);

    void Trigger() override;

private:
    static constexpr float WalkSeconds = 2;

    void OnStarted() override;
    void WalkOff();
    void HandleWalkFinished();
    void Moo();

    Ref<Animator> animator;
    Ref<SleeperInteraction> sleeperInteraction;
    Ref<Transform> targetLocation;
    Ref<TrainStopCollider> trainStopCollider;
    Ref<SceneObject> cameraZoomoutArea;
    bool walkedOff = false;
    Quat restingRotation;  ///< Of the animator's object, while it walks.
};
