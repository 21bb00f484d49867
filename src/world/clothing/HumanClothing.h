#pragma once

#include "world/clothing/BaseProp.h"

class BoxCollider;
// clang-format off
namespace CGV::Human { class Human; }
// clang-format on

/// Something to wear. It snaps only to clothes points of its own type, and falls when it is dropped elsewhere.
class HumanClothing : public BaseProp {
public:
    enum class ClothingType { Beanie, Earmuffs, Gloves, Scarf, None };

    static void Describe(TypeBuilder<HumanClothing>& type);

    ClothingType TypeOfClothing() const { return typeOfClothing; }
    /// Which one of its type it is.
    int ItemID() const { return itemID; }

    bool IsClothing() const override { return true; }
    void HandleAttachedToPoint(Ref<AttachPoint> point) override;
    void HandleDetachedFromPoint(Ref<AttachPoint> point) override;

    /// If set when a drag ends, that passenger cheers and the item is used up.
    Ref<CGV::Human::Human> CurrentHuman;

private:
    void OnStarted() override;
    void HandleDragBegin(PointerEvent& pointer) override;
    void HandleDragEnd(PointerEvent& pointer) override;
    std::vector<Ref<AttachPoint>> SnapCandidates() const override;

    ClothingType typeOfClothing = ClothingType::None;
    int itemID = -1;
    Ref<BoxCollider> boxCollider;
};
