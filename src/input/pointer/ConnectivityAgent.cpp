/*
 * Snaps a dragged item to pegs. Each drag update picks the nearest peg in reach, damps the item
 * towards it and clicks it in once it is close to the peg's axis; moving out of reach undoes this.
 * AttachedPeg is the peg of this update, previousPeg that of the last one, and hasClicked tells a
 * seated item from an approaching one. The caller must put the item under the finger before each
 * update, because speed and approach are read from its transform.
 */
#include "input/pointer/ConnectivityAgent.h"

#include "core/utils/geometry/DistanceUtils.h"
#include "core/utils/geometry/GeometryUtils.h"
#include "engine/math/SmoothDamp.h"
#include "engine/platform/Screen.h"

void ConnectivityAgent::Describe(TypeBuilder<ConnectivityAgent>& type) {
    using Self = ConnectivityAgent;
    type.Field("snapHoleTransform", &Self::snapHoleTransform);
    type.Field("holdingRefTransform", &Self::holdingRefTransform);
    type.Field("inputDragSpeedLimit", &Self::inputDragSpeedLimit);
    type.Field("potentionalSnapPegs", &Self::potentionalSnapPegs);
    type.Field("onAttachedToPeg", &Self::onAttachedToPeg);
    type.Field("onRemovedFromPeg", &Self::onRemovedFromPeg);
    type.Field("AttachedPeg", &Self::AttachedPeg);
    type.Property("HasClicked", &Self::HasClicked);
    type.Operation("AttachToPeg", &Self::AttachToPeg);
    type.Operation("RemoveFromPeg", &Self::RemoveFromPeg);
    type.Operation("AddNewPotentionalSnapPeg", &Self::AddNewPotentionalSnapPeg);
    type.Operation("RemovePotentionalSnapPeg", &Self::RemovePotentionalSnapPeg);
    type.Operation("OverrideHasClicked", &Self::OverrideHasClicked);
    type.Operation("OverridePrevSnapPeg", &Self::OverridePrevSnapPeg);
}

void ConnectivityAgent::OnStarted() {
    // A preset peg counts as clicked already, so no attach event is raised for it on start.
    previousPeg = AttachedPeg;
    hasClicked = static_cast<bool>(AttachedPeg);
}

void ConnectivityAgent::StartApproachHere() { approach = {GetTransform().Position(), GetTransform().Rotation()}; }

void ConnectivityAgent::HandleDragBegin(PointerEvent&) {
    // Damping starts from where the item is now, with no speed left over from an earlier approach.
    StartApproachHere();
    approachVelocity = {};
    turnVelocity = 0;
    dragVelocity.Reset(approach.position);
}

void ConnectivityAgent::HandleDragUpdate(PointerEvent& pointer) {
    // Sampled before snapping moves the item, so this is the finger's speed and not that of the
    // approach.
    dragVelocity.Sample(GetTransform().Position());
    const bool isTooFast = Length(dragVelocity.Velocity()) > inputDragSpeedLimit;
    // Dragging too fast counts as having no peg near, so it also pulls a seated item off.
    const Ref<SnapPeg> peg = AttachedPeg = isTooFast ? nullptr : FindNearestSnapPeg(pointer.position);
    if (peg) {
        // The old peg goes first: Leave needs hasClicked as it was there, and its removal handler
        // clears it, so that the item approaches the new peg afresh.
        if (peg != previousPeg) Leave(previousPeg);
        peg->AttachedItem = GetObject();
        // A clicked item is held at its seat against the finger. If the peg does not snap during
        // the drag, the item follows the finger and clicks in on release.
        if (peg->SnapOnWhileDragging) hasClicked ? Place(EvaluateAttachedPositionAndRotation(*peg)) : Approach(*peg);
        GetTransform().SetParent(peg->AttachParent());
    } else {
        // Keeps the approach at the finger's pose, so the next peg draws the item from where it is
        // seen and not from an old spot.
        StartApproachHere();
        GetTransform().SetParent(nullptr);
        Leave(previousPeg);
    }
    previousPeg = AttachedPeg;
}

void ConnectivityAgent::Approach(SnapPeg& peg) {
    constexpr float ClickDistance = 0.02f;
    const Pose target = EvaluateAttachedPositionAndRotation(peg);
    const Ray axis(peg.AttachParent().Position(), peg.AttachParent().Up());
    // The item aims for a point above its seat, PegHeight along the peg's axis, and drops from
    // there when it clicks.
    const Vec3 hover = target.position + axis.direction * peg.PegHeight();
    approach.position = SmoothDamp(approach.position, hover, approachVelocity, smoothTime, Time::DeltaTime());
    approach.rotation = Utils::SmoothDampRotation(approach.rotation, target.rotation, turnVelocity, smoothTime, true);
    Place(approach);
    // The distance to the axis decides, not the height, so an item clicks in while still hovering
    // once its reference point is less than 0.02 units off the axis.
    if (Utils::SqrDistanceToRay(axis, ReferenceFor(peg).Position()) >= ClickDistance * ClickDistance) return;

    approach = target;
    approachVelocity = {};
    turnVelocity = 0;
    Place(target);
    ClickInto(peg);
}

void ConnectivityAgent::ClickInto(SnapPeg& peg) {
    // The agent's handler runs before the peg's, so the peg's listeners already find HasClicked
    // true.
    HandleAttachedToPeg(peg);
    peg.HandleItemAttach(GetObject());
}

void ConnectivityAgent::Leave(Ref<SnapPeg> peg) {
    // A peg that another item holds, or that was emptied already, is left alone.
    if (!peg || peg->AttachedItem != &GetObject()) return;
    peg->AttachedItem = nullptr;
    // An item that was merely approaching raised no attach event, so it raises no removal either.
    if (!hasClicked) return;
    HandleRemovedFromPeg(peg);
    peg->HandleItemRemove(GetObject());
}

void ConnectivityAgent::HandleDragEnd(PointerEvent&) {
    if (!AttachedPeg) return;
    Place(EvaluateAttachedPositionAndRotation(*AttachedPeg));
    // An item still on its way jumps to its seat and clicks in now. One that clicked earlier
    // reports just the end of the drag, not a second attachment.
    hasClicked ? AttachedPeg->HandleAttachedItemDragEnd(GetObject()) : ClickInto(*AttachedPeg);
}

bool ConnectivityAgent::IsCandidate(const SnapPeg& peg) const {
    // The item's own peg must count as free, or the item would lose it at the next update. Pegs
    // below the item in the hierarchy are ruled out, since it would become a child of its own
    // child.
    const bool isFree = !peg.AttachedItem || peg.AttachedItem == &GetObject();
    return peg.IsActive && peg.GetObject().IsActiveInHierarchy() && isFree &&
           !peg.GetTransform().IsChildOf(GetTransform());
}

Ref<SnapPeg> ConnectivityAgent::FindNearestSnapPeg(Vec2 pointerPosition) const {
    const Camera& camera = *Camera::Main();
    const auto onScreen = [&](const Transform& at) { return Vec2(camera.WorldToScreenPoint(at.Position())); };
    return DistanceUtils::Nearest(potentionalSnapPegs, Infinity, [&](const SnapPeg& peg) {
        const Transform& base = peg.IsAttachParentStatic() ? peg.AttachParent() : peg.GetTransform();
        // Compares two segments on screen: from the peg to its static parent, and from the finger
        // to the item's reference point. If the parent is not static, the peg's segment shrinks to
        // a point.
        const float sqrDistance = Utils::SqrDistanceBetweenTwoSegments2D(onScreen(peg.GetTransform()), onScreen(base),
                                                                         pointerPosition, onScreen(ReferenceFor(peg)));
        // At a distance of 0.085 and a screen 1000 pixels high, the reach is 85 pixels, compared
        // as 7225 squared.
        const float reach = peg.SnappingDistance * Screen::Size().y;
        return IsCandidate(peg) && sqrDistance < reach * reach ? sqrDistance : Infinity;
    });
}

ConnectivityAgent::Pose ConnectivityAgent::EvaluateAttachedPositionAndRotation(const SnapPeg& peg) const {
    const Transform &item = GetTransform(), &reference = ReferenceFor(peg), &parent = peg.AttachParent();
    // Cancels the reference's local rotation, so that the reference and not the item lines up with
    // the parent. An item that is its own reference has nothing to cancel.
    const Quat rotation = parent.Rotation() * Inverse(&reference == &item ? Quat() : reference.LocalRotation());
    // Steps back from the parent by the offset between item and reference. With no rotations, a
    // reference 1 above the item and a parent at height 5 put the item at height 4.
    return {parent.Position() - rotation * item.InverseTransformDirection(reference.Position() - item.Position()),
            rotation};
}

void ConnectivityAgent::AttachToPeg(Ref<SnapPeg> peg, bool invokeHandlers) {
    peg->AttachedItem = GetObject();
    // Setting previousPeg too keeps the next drag update from seeing a change of peg.
    AttachedPeg = previousPeg = peg;
    hasClicked = true;
    Place(EvaluateAttachedPositionAndRotation(*peg));
    GetTransform().SetParent(peg->AttachParent());
    if (invokeHandlers) ClickInto(*peg);
}

void ConnectivityAgent::RemoveFromPeg(bool invokeHandlers) {
    hasClicked = false;
    previousPeg = nullptr;
    GetTransform().SetParent(nullptr);
    // The agent's state is cleared before any handler runs, so a handler may attach the item
    // elsewhere. Unlike Leave, this reports a removal even if the item had not clicked yet.
    const Ref<SnapPeg> peg = std::exchange(AttachedPeg, nullptr);
    if (!peg) return;
    peg->AttachedItem = nullptr;
    if (!invokeHandlers) return;
    HandleRemovedFromPeg(peg);
    peg->HandleItemRemove(GetObject());
}

void ConnectivityAgent::AddNewPotentionalSnapPeg(Ref<SnapPeg> peg) {
    if (std::ranges::count(potentionalSnapPegs, peg) == 0) potentionalSnapPegs.push_back(peg);
}

void ConnectivityAgent::HandleRemovedFromPeg(Ref<SnapPeg> peg) {
    hasClicked = false;
    onRemovedFromPeg.Invoke(peg);
}

void ConnectivityAgent::HandleAttachedToPeg(Ref<SnapPeg> peg) {
    // Set before the listeners run. An override must set it as well, or the next drag update would
    // approach and click in again.
    hasClicked = true;
    onAttachedToPeg.Invoke(peg);
}
