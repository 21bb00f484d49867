/*
 * Registers the fields of CharacterData under fixed names, each tied to the member that holds it.
 */
#include "core/data/CharacterData.h"

#include "engine/scene/loading/ObjectTemplate.h"

void CharacterData::Describe(TypeBuilder<CharacterData>& type) {
    type.Field("trainTemplate", &CharacterData::trainTemplate);
    type.Field("trainSoundsTemplate", &CharacterData::trainSoundsTemplate);
    // The member is private, which Describe can reach because it belongs to the class; other code
    // reads it through Traits().
    type.Field("traits", &CharacterData::traits);
    type.Field("decorativeObject", &CharacterData::decorativeObject);
    type.Field("seasonalObject", &CharacterData::seasonalObject);
    type.Field("selectionOffset", &CharacterData::selectionOffset);
    type.Field("mainMenuCharacterSelectedSoundEventName", &CharacterData::mainMenuCharacterSelectedSoundEventName);
}
