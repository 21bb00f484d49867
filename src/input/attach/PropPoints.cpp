/*
 * Reports changes at a point to a target object, once they have taken effect. Each override runs
 * the AttachPoint version first and hands its result to Telling, so the target hears of a change
 * after the item, the event's listeners and the group. Reservations that a group spreads go
 * through SetReservedItem, and reach no target.
 */
#include "input/attach/PropPoints.h"

namespace {

// Throws if there is no target, so that the later calls can use it unchecked. The root object's
// name fills the gap in the complaint.
template <class Target>
Ref<Target> RequireAbove(AttachPoint& point, fmt::format_string<const std::string&> complaint) {
    const Ref<Target> target = point.GetComponentInParent<Target>();
    if (!target) throw NullReference(fmt::format(complaint, point.GetTransform().Root().Name()));
    return target;
}

/// Passes the result of a change on, telling the target if there was one.
template <class Target>
bool Telling(bool changed, Ref<Target> target, void (Target::*notice)(Ref<IAttachable>, Ref<AttachPoint>),
             Ref<IAttachable> item, AttachPoint& point) {
    // A refused change, such as detaching an item that is not held, gives no notice.
    if (changed) ((*target).*notice)(item, point);
    return changed;
}

}  // namespace

void PropAttachPoint::OnCreated() {
    // Works out the snap distance in pixels. Left at 0, it would put the point out of reach in
    // searches that check it.
    AttachPoint::OnCreated();
    target = RequireAbove<IAttachTarget>(*this, "Required IAttachTarget not found in ({0})");
}

bool PropAttachPoint::Attach(Ref<IAttachable> item) {
    return Telling(AttachPoint::Attach(item), target, &IAttachTarget::HandlePropAttached, item, *this);
}

bool PropAttachPoint::Detach(Ref<IAttachable> item) {
    return Telling(AttachPoint::Detach(item), target, &IAttachTarget::HandlePropDetached, item, *this);
}

bool PropAttachPoint::ReserveFor(Ref<IAttachable> item) {
    return Telling(AttachPoint::ReserveFor(item), target, &IAttachTarget::HandlePropReserved, item, *this);
}

bool PropAttachPoint::CancelReservationFor(Ref<IAttachable> item) {
    return Telling(AttachPoint::CancelReservationFor(item), target, &IAttachTarget::HandlePropUnreserved, item, *this);
}

void PropHoldPoint::Describe(TypeBuilder<PropHoldPoint>& type) {
    type.Base<AttachPoint>();
    type.Field("holdPosition", &PropHoldPoint::holdPosition);
}

void PropHoldPoint::OnCreated() {
    AttachPoint::OnCreated();
    target = RequireAbove<IHoldTarget>(*this, "Required IHoldTarget not found in ({0})");
}

bool PropHoldPoint::CanHoldProp(Ref<IHoldable> prop) const {
    // BothHands (4) is a flag of its own, not left and right together: it shares nothing with
    // LeftHand (1), while a combined 3 matches either hand. The target is asked only after a
    // match.
    return ShareAFlag(holdPosition, prop->GetHoldPosition()) && target->CanHoldProp(prop);
}

bool PropHoldPoint::Attach(Ref<IAttachable> item) {
    return Telling(AttachPoint::Attach(item), target, &IHoldTarget::HandlePropHeld, item, *this);
}

bool PropHoldPoint::Detach(Ref<IAttachable> item) {
    return Telling(AttachPoint::Detach(item), target, &IHoldTarget::HandlePropReleased, item, *this);
}

bool PropHoldPoint::ReserveFor(Ref<IAttachable> item) {
    return Telling(AttachPoint::ReserveFor(item), target, &IHoldTarget::HandlePropReservedForHold, item, *this);
}

bool PropHoldPoint::CancelReservationFor(Ref<IAttachable> item) {
    return Telling(AttachPoint::CancelReservationFor(item), target, &IHoldTarget::HandlePropUnreservedForHold, item,
                   *this);
}
