/*
 * Finds the template that matches a type and an item number, makes a copy of it and puts that on
 * the slot's attach point.
 */
#include "world/clothing/ClothingRespawnItem.h"

#include "engine/scene/Scene.h"

void ClothingRespawnItem::Describe(TypeBuilder<ClothingRespawnItem>& type) {
    type.Field("clothingType", &ClothingRespawnItem::clothingType);
    type.Field("clothingTemplates", &ClothingRespawnItem::clothingTemplates);
    type.Field("clothingAttachPoint", &ClothingRespawnItem::clothingAttachPoint);
}

Ref<HumanClothing> ClothingRespawnItem::RespawnNewItem(HumanClothing::ClothingType type, int itemId) {
    const auto match = std::ranges::find_if(clothingTemplates, [&](const AssetRef<ObjectTemplate>& each) {
        // Type and number are read off the prototype, so a template that does not match is never
        // instantiated. Each listed template needs a HumanClothing.
        const Ref<HumanClothing> clothing = each->Prototype().GetComponent<HumanClothing>();
        return clothing->TypeOfClothing() == type && clothing->ItemID() == itemId;
    });
    // A saved pair of gloves asks twice, and the first glove has brought the second by then.
    if (match == clothingTemplates.end() || clothingAttachPoint->Attached()) return nullptr;
    currentClothing = Instantiate<HumanClothing>(*match, GetTransform());
    currentClothing->GetTransform().SetLocalPosition({});
    // Lets the new item be dragged on to other clothes points in the scene, not just off this one.
    currentClothing->AddAttachPoints(Scene::FindComponents<ClothesAttachPoint>());
    currentClothing->AttachToPoint(clothingAttachPoint);
    return currentClothing;
}
