#pragma once

#include "core/data/CharacterData.h"
#include "engine/scene/SceneComponent.h"

class JourneyMaker;
class TrainMovementController;
class TrainRails;
class TrainSpawner;

/// Puts the chosen engine on the child's track and lets it drive itself: always forwards at one speed, choosing a new
/// way every few seconds, and put back on the rails when it has lost them or the creation was cleared.
class JourneyMakerTrain : public SceneComponent {
public:
    static void Describe(TypeBuilder<JourneyMakerTrain>& type);

    /// On the suggested piece's start; else on the nearest point of the track.
    void ResetTrain(Ref<TrainRails> suggestion);
    void CanMoveForward(bool canMove);
    void PlayMovementSound();
    void PlayStuckSound();

private:
    void OnStarted() override { StartRoutine(Start()); }
    void OnFrame() override;
    TimedRoutine Start();
    void SpawnTrain(const AssetRef<CharacterData>& character);

    Ref<JourneyMaker> journeyMaker;
    AssetRef<CharacterData> defaultCharacterData;
    Ref<TrainSpawner> trainSpawner;
    Ref<TrainMovementController> movementController;
    Ref<SceneObject> trainMovementSound;  ///< Named after the sound group.
    Ref<SceneObject> trainStuckSound;     ///< Named after the sound group.
};
