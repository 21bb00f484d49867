/*
 * Instantiates an engine from its character's template and then announces its object through the
 * subject.
 */
#include "trains/character/TrainSpawner.h"

#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/character/TrainCharacter.h"

Ref<TrainCharacter> TrainSpawner::SpawnTrain(const AssetRef<CharacterData>& mainCharacterData, Ref<Transform> parent,
                                             bool subscribeToExpressionChanges) {
    const auto train = Instantiate<TrainCharacter>(mainCharacterData->trainTemplate, parent);
    if (subscribeToExpressionChanges) train->SubscribeToExpressionChanges();
    // Comes last, so that listeners receive an engine whose expression subscription is already
    // settled.
    trainSpawned.OnNext(train->GetObject());
    return train;
}
