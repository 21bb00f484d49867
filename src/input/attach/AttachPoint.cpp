/*
 * Places items on attach points and keeps reservations in step across a group. Attach and Detach
 * change the point's own state and the item's parent first, then tell the item, then raise the
 * event, and pass the reservation on to the group last. The group writes to its members through
 * SetReservedItem, which does not call back into the group, so a change at one point reaches the
 * others without recursion.
 */
#include "input/attach/AttachPoint.h"

#include <algorithm>

#include "engine/platform/Screen.h"

void AttachPoint::Describe(TypeBuilder<AttachPoint>& type) {
    type.Field("attachedItem", &AttachPoint::attachedItem);
    type.Field("snapDistance", &AttachPoint::snapDistance);
    type.Field("snapHeight", &AttachPoint::snapHeight);
    type.Field("shouldTriggerSit", &AttachPoint::shouldTriggerSit);
    type.Property("IsAvailable", &AttachPoint::IsAvailable);
}

float AttachPoint::CalculateScreenSnapDistance(float screenPercentage) { return Screen::Size().y * screenPercentage; }

void AttachPoint::SetSnapDistance(float screenPercentage) {
    snapDistance = screenPercentage;
    // On a screen 1000 pixels high, 0.085 gives 85 pixels, a value that stays until the next call.
    screenSnapDistance = CalculateScreenSnapDistance(snapDistance);
}

void AttachPoint::OnStarted() {
    // One that was attached by code before this point started has been placed already.
    if (!attachedItem || attachedItem->GetAttachPoint() == this) return;
    const Ref<IAttachable> item = attachedItem;
    Adopt(item->transform());
    // An item that the scene already placed under this point has no other parent to go back to. If
    // the point stayed recorded, Detach would leave the item as its child.
    if (originalParent == &GetTransform()) originalParent = nullptr;
    item->HandleAttachedToPoint(this);
    if (Group) Group->SetReservedFor(item);
}

void AttachPoint::Adopt(Transform& item) {
    // Read before the item is moved, since afterwards its parent is this point.
    originalParent = item.Parent();
    item.SetParent(GetTransform(), Keep::LocalPose);
    item.SetLocalPose({}, {}, item.LocalScale());
}

bool AttachPoint::CanAttach(Ref<IAttachable> item) const {
    const auto isForClothes = [](Ref<AttachPoint> point) { return point->IsClothesPoint(); };
    if (!item || (!item->IsClothing() && std::ranges::any_of(GetComponents<AttachPoint>(), isForClothes))) return false;
    // The item already held passes here, though Attach then refuses it as no change. A reservation
    // shuts out everyone but the item it is for.
    return attachedItem ? attachedItem == item : IsAvailable() || IsReservedFor(item);
}

bool AttachPoint::Attach(Ref<IAttachable> item) {
    if (!CanAttach(item) || IsOccupiedBy(item)) return false;
    Log::Info("Is attaching to attach point");
    attachedItem = item;
    Adopt(item->transform());
    item->transform().SetLocalScale(Vec3(1));
    item->HandleAttachedToPoint(this);
    InvokeItemAttachEvent(item);
    if (Group) Group->SetReservedFor(item);
    return true;
}

bool AttachPoint::Detach(Ref<IAttachable> item) {
    if (!IsOccupiedBy(item)) return false;
    item->transform().SetParent(std::exchange(originalParent, nullptr));
    // Cleared before the notices, so that handlers find this point neither occupied nor reserved.
    attachedItem = reserved = nullptr;
    item->HandleDetachedFromPoint(this);
    InvokeItemDetachEvent(item);
    if (Group) Group->CancelReservationFor(item);
    return true;
}

bool AttachPoint::ReserveFor(Ref<IAttachable> item) {
    // A new item replaces a reservation held for another.
    if (std::exchange(reserved, item) == item) return false;
    if (Group) Group->SetReservedFor(item);
    return true;
}

bool AttachPoint::CancelReservationFor(Ref<IAttachable> item) {
    if (!IsReservedFor(item)) return false;
    reserved = nullptr;
    // While something is attached the group stays reserved; Detach releases it.
    if (Group && !attachedItem) Group->CancelReservationFor(item);
    return true;
}

void CartAttachPoint::Describe(TypeBuilder<CartAttachPoint>& type) {
    type.Base<AttachPoint>();
    type.Field("attachpointIndex", &CartAttachPoint::attachpointIndex);
}

void AttachPointGroup::Describe(TypeBuilder<AttachPointGroup>& type) {
    type.Field("attachPoints", &AttachPointGroup::attachPoints);
}

void AttachPointGroup::Add(Ref<AttachPoint> point) {
    // The two lists are checked apart: at creation the scene's points are in `attachPoints` but
    // not yet members.
    if (std::ranges::count(attachPointsInternal, point) == 0) {
        point->Group = this;
        attachPointsInternal.push_back(point);
    }
    if (std::ranges::count(attachPoints, point) == 0) attachPoints.push_back(point);
}

void AttachPointGroup::Add(Points points) {
    for (const Ref<AttachPoint>& point : points) Add(point);
}

void AttachPointGroup::Remove(Ref<AttachPoint> point) {
    if (std::erase(attachPointsInternal, point) > 0 && point) point->Group = nullptr;
    std::erase(attachPoints, point);
}

// `points` is a copy, so the group's own list can be passed while the removals shrink it.
void AttachPointGroup::Remove(Points points) {
    for (const Ref<AttachPoint>& point : points) Remove(point);
}

void AttachPointGroup::SetReservedFor(Ref<IAttachable> attachable) {
    for (const Ref<AttachPoint>& point : attachPointsInternal) {
        if (point) point->SetReservedItem(attachable);
    }
}

void AttachPointGroup::CancelReservationFor(Ref<IAttachable> attachable) {
    for (const Ref<AttachPoint>& point : attachPointsInternal) {
        // Members reserved for another item stay so.
        if (point && point->IsReservedFor(attachable)) point->SetReservedItem(nullptr);
    }
}
