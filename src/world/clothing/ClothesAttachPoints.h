#pragma once

#include "world/clothing/HumanClothing.h"

class ClothingRespawnItem;

/// Where a passenger wears one type of clothing.
class ClothesAttachPoint : public AttachPoint {
public:
    static void Describe(TypeBuilder<ClothesAttachPoint>& type);

    HumanClothing::ClothingType GetClothingType() const { return clothingType; }
    bool IsClothesPoint() const override { return true; }
    bool Attach(Ref<IAttachable> item) override;
    bool Detach(Ref<IAttachable> item) override;

protected:
    bool Fits(Ref<IAttachable> item) const;

private:
    HumanClothing::ClothingType clothingType = HumanClothing::ClothingType::None;
    Ref<SceneObject> covered;  ///< Optional: a hat or hair that would poke through, hidden while something is worn.
};

/// One hand. Gloves come and go in pairs.
class GlovesAttachPoint : public ClothesAttachPoint {
public:
    static void Describe(TypeBuilder<GlovesAttachPoint>& type);

    bool Attach(Ref<IAttachable> item) override;
    bool Detach(Ref<IAttachable> item) override;
    void DestroyCurrentGlove();

private:
    Ref<GlovesAttachPoint> anotherGloveAP;
    Ref<ClothingRespawnItem> anotherGloveRespawnItem;
};

/// A place on a stall, for anything but a passenger.
class ClothStallAttachpoint : public AttachPoint {
public:
    bool CanAttach(Ref<IAttachable> item) const override;
};
