/*
 * Decides which items a point accepts and what else changes when one comes or goes. The attach and
 * detach overrides touch the scene only once the base class has agreed, so a refused item changes
 * nothing. Two glove points refer to each other, and a change on one hand carries over to the
 * other.
 */
#include "world/clothing/ClothesAttachPoints.h"

#include "world/clothing/ClothingRespawnItem.h"
#include "world/passengers/Human.h"

void ClothesAttachPoint::Describe(TypeBuilder<ClothesAttachPoint>& type) {
    type.Base<AttachPoint>();
    type.Field("clothingType", &ClothesAttachPoint::clothingType);
    type.Field("covered", &ClothesAttachPoint::covered);
}

bool ClothesAttachPoint::Fits(Ref<IAttachable> item) const {
    // Anything that is not clothing casts to null and is refused.
    const Ref<HumanClothing> clothing = item.As<HumanClothing>();
    return clothing && clothing->TypeOfClothing() == clothingType;
}

bool ClothesAttachPoint::Attach(Ref<IAttachable> item) {
    if (!Fits(item) || !AttachPoint::Attach(item)) return false;
    if (covered) covered->SetActive(false);
    return true;
}

bool ClothesAttachPoint::Detach(Ref<IAttachable> item) {
    if (!AttachPoint::Detach(item)) return false;
    if (covered) covered->SetActive(true);
    return true;
}

void GlovesAttachPoint::Describe(TypeBuilder<GlovesAttachPoint>& type) {
    type.Base<ClothesAttachPoint>();
    type.Field("anotherGloveAP", &GlovesAttachPoint::anotherGloveAP);
    type.Field("anotherGloveRespawnItem", &GlovesAttachPoint::anotherGloveRespawnItem);
}

bool GlovesAttachPoint::Attach(Ref<IAttachable> item) {
    if (!ClothesAttachPoint::Attach(item)) return false;
    // This hand is filled by now, so when the second glove attaches in turn, it finds its partner
    // taken and asks for no third.
    if (!anotherGloveAP->Attached()) {
        anotherGloveRespawnItem->RespawnNewItem(GetClothingType(), item.As<HumanClothing>()->ItemID());
    }
    return true;
}

bool GlovesAttachPoint::Detach(Ref<IAttachable> item) {
    if (!ClothesAttachPoint::Detach(item)) return false;
    // The other hand's Detach calls back here, and the exchange ends at the null check in
    // DestroyCurrentGlove, this hand being empty already.
    anotherGloveAP->DestroyCurrentGlove();
    return true;
}

void GlovesAttachPoint::DestroyCurrentGlove() {
    const Ref<HumanClothing> glove = Attached().As<HumanClothing>();
    if (!glove) return;
    Detach(glove);
    Destroy(glove->GetObject());
}

bool ClothStallAttachpoint::CanAttach(Ref<IAttachable> item) const {
    return item && !item->TryGetComponent<Human>() && AttachPoint::CanAttach(item);
}
