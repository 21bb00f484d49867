/*
 * Registers the fields of an utterance and validates them through the shared field checker.
 */
#include "core/data/UtteranceData.h"

#include "core/validation/ValidationRules.h"

using namespace Pellimore::AssetValidation;

void UtteranceData::Describe(TypeBuilder<UtteranceData>& type) {
    // This rule is attached to the sound group name only, not to the lip sync data.
    type.Field("SFXSoundGroupName", &UtteranceData::SFXSoundGroupName).With(NonEmptyStringAttribute());
    type.Field("utteranceLipSyncData", &UtteranceData::utteranceLipSyncData);
}

bool UtteranceData::IsValid(std::vector<std::string>& errors) const {
    return Utilities::AreSerializedFieldsValid(*this, errors);
}
