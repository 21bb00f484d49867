/*
 * Looks for an item spawner in the given engine's hierarchy and asks it to set up its items; an
 * engine without one is left as it is.
 */
#include "world/clothing/DressUpInteraction.h"

#include "trains/character/TrainCharacter.h"
#include "world/trackside/ItemSpawnerController.h"

void DressUpInteraction::Describe(TypeBuilder<DressUpInteraction>& type) {
    type.Operation("DressUp", &DressUpInteraction::DressUp);
}

void DressUpInteraction::DressUp(Ref<TrainCharacter> train) {
    if (const auto spawner = train->GetComponentInChildren<ItemSpawnerController>()) spawner->TryInitializeItems();
}
