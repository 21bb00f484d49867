/*
 * Spawns engines and publishes each of them to listeners.
 */
#pragma once

#include "core/data/CharacterData.h"
#include "engine/events/Subject.h"
#include "engine/scene/SceneComponent.h"

class TrainCharacter;

/// Makes engines from their characters' data.
class TrainSpawner : public SceneComponent {
public:
    Ref<TrainCharacter> SpawnTrain(const AssetRef<CharacterData>& mainCharacterData, Ref<Transform> parent,
                                   bool subscribeToExpressionChanges);

    // Replays its values, so a subscriber that arrives after the spawn still gets the engine.
    ReplaySubject<Ref<SceneObject>> trainSpawned;
};
