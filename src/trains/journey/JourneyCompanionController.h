#pragma once

#include "core/data/CharacterData.h"
#include "trains/rails/TrainRails.h"

class TrainCharacter;
class TrainMovementController;

/// Puts a second engine on rails of its own, to keep the child's company.
class JourneyCompanionController : public SceneComponent {
public:
    static void Describe(TypeBuilder<JourneyCompanionController>& type);

    void Initialize(Ref<TrainCharacter> trainToFollow);

private:
    AssetRef<CharacterData> characterData;
    RailList railSegments;  ///< It starts on the first.
};

/// Drives the companion to the place on its rails that is nearest to just ahead of the leader.
class TrainCharacterFollowerController : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainCharacterFollowerController>& type);

    void SetupFollowerController(std::shared_ptr<RailList> rails, Ref<TrainCharacter> leader);

private:
    void OnFrame() override;

    float offsetFromMainTrain = 2;
    float minDistance = 0.25f;  ///< Nearer than this, it lets itself slow down.

    Ref<TrainMovementController> movementController;
    Ref<TrainCharacter> trainToFollow;
    std::shared_ptr<RailList> railSegments;
    bool initialized = false;
};
