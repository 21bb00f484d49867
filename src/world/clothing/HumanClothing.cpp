/*
 * Adds to the base drag the physics and the choice of targets that clothes need. While it is
 * dragged, an item has no rigid body and its collider is a trigger; let go away from a point, it
 * gets a body back and falls. CurrentHuman, which this class only reads and clears, decides
 * whether the end of a drag uses the item up.
 */
#include "world/clothing/HumanClothing.h"

#include "core/utils/Utils.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "world/clothing/ClothesAttachPoints.h"
#include "world/passengers/Human.h"

void HumanClothing::Describe(TypeBuilder<HumanClothing>& type) {
    type.Base<BaseProp>();
    type.Field("CurrentHuman", &HumanClothing::CurrentHuman);
    type.Field("typeOfClothing", &HumanClothing::typeOfClothing);
    type.Field("itemID", &HumanClothing::itemID);
}

void HumanClothing::OnStarted() {
    BaseProp::OnStarted();
    boxCollider = GetComponent<BoxCollider>();
    StartRoutine(Utils::DoAfter(1, [this] { DraggingPlane = PlaneThroughIt(); }));
}

void HumanClothing::HandleDragBegin(PointerEvent& pointer) {
    BaseProp::HandleDragBegin(pointer);
    // Taken afresh, since the item may have moved since the plane was last set.
    DraggingPlane = PlaneThroughIt();
    // While it is worn it has to ride on with its wearer.
    if (!GetAttachPoint()) GetTransform().SetParent(nullptr);
    Destroy(GetComponent<RigidBody>());
    if (boxCollider) boxCollider->SetTrigger(true);
}

std::vector<Ref<AttachPoint>> HumanClothing::SnapCandidates() const {
    // A copy, so the filtering leaves the item's full list of points alone.
    std::vector<Ref<AttachPoint>> points = attachPoints;
    std::erase_if(points, [&](Ref<AttachPoint> point) {
        const Ref<ClothesAttachPoint> slot = point.As<ClothesAttachPoint>();
        return !slot || slot->GetClothingType() != typeOfClothing;
    });
    return points;
}

void HumanClothing::HandleDragEnd(PointerEvent& pointer) {
    // Has to come first: it may land the item on a point, and the check below gives a body only to
    // an item without one.
    FinishApproach();
    if (boxCollider) boxCollider->SetTrigger(false);
    if (!GetAttachPoint()) GetObject().GetOrAddComponent<RigidBody>()->SetKinematic(false);
    if (CurrentHuman) {
        CurrentHuman->Cheer();
        Destroy(GetObject());
    }
    BaseProp::HandleDragEnd(pointer);
}

void HumanClothing::HandleAttachedToPoint(Ref<AttachPoint> point) {
    BaseProp::HandleAttachedToPoint(point);
    // A worn item follows its wearer, so physics must not move it. At other points the body is
    // left alone.
    if (point->IsClothesPoint()) Destroy(GetComponent<RigidBody>());
}

void HumanClothing::HandleDetachedFromPoint(Ref<AttachPoint> point) {
    CurrentHuman = nullptr;
    // Its former parent may be on the passenger, where it would still count as worn.
    GetTransform().SetParent(nullptr);
    BaseProp::HandleDetachedFromPoint(point);
}
