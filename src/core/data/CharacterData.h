#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/content/ContentReference.h"

class ObjectTemplate;

namespace Cindergrove::Data {

struct ITrait {
    virtual ~ITrait() = default;
};

/// Something that a character is like. Traits are told apart by identity, so each needs a file of its own.
class Trait : public DataAsset, public ITrait {};

/// A playable engine.
class CharacterData : public DataAsset {
public:
    static void Describe(TypeBuilder<CharacterData>& type);

    const std::vector<AssetRef<Trait>>& Traits() const { return traits; }

    AssetRef<ObjectTemplate> trainTemplate;
    AssetRef<ObjectTemplate> trainSoundsTemplate;  ///< Optional.

    // For the menu's carousel.
    AssetReference<ObjectTemplate> decorativeObject;
    AssetReference<ObjectTemplate> seasonalObject;
    Vec3 selectionOffset;
    std::string mainMenuCharacterSelectedSoundEventName;

private:
    std::vector<AssetRef<Trait>> traits;
};

}  // namespace Cindergrove::Data

using Cindergrove::Data::CharacterData;
using Cindergrove::Data::Trait;
