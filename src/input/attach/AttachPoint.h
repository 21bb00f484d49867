#pragma once

#include "engine/events/Event.h"
#include "input/attach/IAttachable.h"

namespace CGV::AttachPoints {

class AttachPointGroup;

/// A seat, a hand or a hook. It holds one item, and can be reserved for one that is on its way.
class AttachPoint : public SceneComponent {
public:
    static void Describe(TypeBuilder<AttachPoint>& type);
    /// Pixels, from a fraction of the screen's height.
    static float CalculateScreenSnapDistance(float screenPercentage);

    Ref<IAttachable> Attached() const { return attachedItem; }
    bool IsOccupiedBy(Ref<IAttachable> item) const { return item && attachedItem == item; }
    bool IsReservedFor(Ref<IAttachable> item) const { return item && reserved == item; }

    virtual bool CanAttach(Ref<IAttachable> item) const;
    /// Neither occupied nor reserved.
    virtual bool IsAvailable() const { return !attachedItem && !reserved; }
    /// Leaves the group alone.
    virtual void SetReservedItem(Ref<IAttachable> item) { reserved = item; }
    // These return whether anything changed.
    virtual bool ReserveFor(Ref<IAttachable> item);
    virtual bool CancelReservationFor(Ref<IAttachable> item);
    /// The item becomes its child, at its pose and with a scale of 1.
    virtual bool Attach(Ref<IAttachable> item);
    virtual bool Detach(Ref<IAttachable> item);

    /// Whether this is a point for clothing. No point on its object then takes anything else.
    virtual bool IsClothesPoint() const { return false; }

    bool ShouldTriggerSit() const { return shouldTriggerSit; }
    void SetShouldTriggerSit(bool sits) { shouldTriggerSit = sits; }
    /// How high a dragged item hovers over it.
    float SnapHeight() const { return snapHeight; }
    /// In pixels.
    float SnapDistance() const { return screenSnapDistance; }
    /// As a fraction of the screen's height.
    void SetSnapDistance(float screenPercentage);

    Ref<AttachPointGroup> Group;
    Event<Ref<IAttachable>, Ref<AttachPoint>> OnItemAttached;
    Event<Ref<IAttachable>, Ref<AttachPoint>> OnItemDetached;

protected:
    void OnCreated() override { SetSnapDistance(snapDistance); }
    /// Places an item that the scene has attached from the start, without an event.
    void OnStarted() override;

    virtual void InvokeItemAttachEvent(Ref<IAttachable> item) { OnItemAttached.Invoke(item, this); }
    virtual void InvokeItemDetachEvent(Ref<IAttachable> item) { OnItemDetached.Invoke(item, this); }

private:
    void Adopt(Transform& item);

    Ref<IAttachable> attachedItem;
    float snapDistance = 0.085f;
    float snapHeight = 0.15f;
    bool shouldTriggerSit = false;
    float screenSnapDistance = 0;
    Ref<Transform> originalParent;
    Ref<IAttachable> reserved;
};

/// A seat of a cart. Its index is distinct along the whole train.
class CartAttachPoint : public AttachPoint {
public:
    static void Describe(TypeBuilder<CartAttachPoint>& type);

    int AttachpointIndex() const { return attachpointIndex; }

private:
    int attachpointIndex = -1;
};

/// Points that go together: whoever takes one has them all reserved.
class AttachPointGroup : public SceneComponent {
public:
    using Points = std::vector<Ref<AttachPoint>>;

    static void Describe(TypeBuilder<AttachPointGroup>& type);

    const Points& GetAllAttachpoints() const { return attachPointsInternal; }
    void Add(Ref<AttachPoint> point);
    void Add(Points points);
    void Remove(Ref<AttachPoint> point);
    void Remove(Points points);
    /// Only the list that the scene gave; the members stay.
    void Clear() { attachPoints.clear(); }

    void SetReservedFor(Ref<IAttachable> attachable);
    void CancelReservationFor(Ref<IAttachable> attachable);

private:
    void OnCreated() override { Add(attachPoints); }

    Points attachPoints;
    Points attachPointsInternal;
};

}  // namespace CGV::AttachPoints

using CGV::AttachPoints::AttachPointGroup;
using CGV::AttachPoints::CartAttachPoint;
