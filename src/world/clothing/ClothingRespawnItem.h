#pragma once

#include "engine/scene/loading/ObjectTemplate.h"
#include "world/clothing/ClothesAttachPoints.h"

/// Dresses one slot of a passenger: with the second glove, or with what it wore in the last scene.
class ClothingRespawnItem : public SceneComponent {
public:
    static void Describe(TypeBuilder<ClothingRespawnItem>& type);

    HumanClothing::ClothingType GetClothingType() const { return clothingType; }
    bool HasItem() const { return bool(currentClothing); }
    /// Null, changing nothing, when it has no such template or the slot is taken.
    Ref<HumanClothing> RespawnNewItem(HumanClothing::ClothingType type, int itemId);

private:
    HumanClothing::ClothingType clothingType = HumanClothing::ClothingType::None;
    std::vector<AssetRef<ObjectTemplate>> clothingTemplates;
    Ref<ClothesAttachPoint> clothingAttachPoint;
    Ref<HumanClothing> currentClothing;
};
