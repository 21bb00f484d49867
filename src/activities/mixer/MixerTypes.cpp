/*
 * Makes the mixer's crystal interactions and their manager known to the type registry in one call.
 */
#include "activities/mixer/MixerTypes.h"

#include "activities/mixer/CrystalTaps.h"
#include "activities/mixer/MusicMixerManager.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterMixerTypes(TypeRegistry& types) {
    types.Add<TapComplexCrystalObjectInteraction, TapSimpleCrystalObjectInteraction, MusicMixerManager>();
}
