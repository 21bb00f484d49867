/*
 * Registers the crystal cave's components, the birthday pieces and the persistence types with the
 * reflection registry in one call.
 */
#include "activities/crystals/CrystalTypes.h"

#include "activities/birthday/BirthdayCakeInteraction.h"
#include "activities/crystals/CrystalSlot.h"
#include "activities/crystals/CrystalSlotActivity.h"
#include "activities/crystals/KalimbaBirthdaySong.h"
#include "activities/persistence/CartItemPersistency.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterCrystalTypes(TypeRegistry& types) {
    // The names need no namespace here because the crystal headers end with using declarations.
    types.Add<CrystalsDraggableObject, CrystalSlot, CrystalSlotActivity, CrystalSlotActivityInstaller>();
    types.Add<KalimbaBirthdaySong, KalimbaBirthdaySongInstaller, BirthdayCakeInteraction>();
    types.Add<CrystalItemPersistency, HumansPersistency, ClothingPersistableItem>();
}
