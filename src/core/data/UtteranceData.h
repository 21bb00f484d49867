#pragma once

#include "core/validation/Validation.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TextAsset.h"

namespace Cindergrove::Data {

/// A spoken line and the mouth shapes that go with it.
class UtteranceData : public DataAsset, public IValidatable {
public:
    static void Describe(TypeBuilder<UtteranceData>& type);

    bool IsValid(std::vector<std::string>& errors) const override;

    std::string SFXSoundGroupName;
    AssetRef<TextAsset> utteranceLipSyncData;
};

}  // namespace Cindergrove::Data

using Cindergrove::Data::UtteranceData;
