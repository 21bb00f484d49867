/*
 * Lets a prop be dragged with a finger, snapped onto attach points and sent home when it is let go
 * elsewhere. Each drag update looks for the nearest candidate point and either steps the prop
 * towards it or lets it follow the finger over a plane. The prop asks a point to attach or detach
 * it, but `attachPoint` changes only in the two handlers, which also raise the events.
 * `prevAttachPoint` carries the last target from one update to the next, and home is settled at
 * the start.
 */
#include "world/clothing/BaseProp.h"

#include "core/utils/TweenExtensions.h"
#include "core/utils/geometry/GeometryClasses.h"
#include "engine/tween/Tweens.h"
#include "input/attach/AttachPointSearches.h"
#include "input/attach/PropPoints.h"

using Quobbin::DistanceUtils::GetNearestAttachPointByScreenDistance;

void BaseProp::Describe(TypeBuilder<BaseProp>& type) {
    type.Base<Touchable>();
    type.Field("useDragOffset", &BaseProp::useDragOffset);
    type.Field("groundLevel", &BaseProp::groundLevel);
    type.Field("draggingPlane", &BaseProp::draggingPlane);
    type.Field("dragRotation", &BaseProp::dragRotation);
    type.Field("attachPoints", &BaseProp::attachPoints);
    type.Field("returnToOrigin", &BaseProp::returnToOrigin);
    type.Field("holdPosition", &BaseProp::holdPosition);
    type.Property("AttachPoint", &BaseProp::attachPoint);
}

void BaseProp::OnCreated() {
    CGVAbstractTouchable::OnCreated();
    mainCam = Camera::Main();
    // `DraggingPlane` and `DragRotation` are the working forms of the described fields spelt with
    // a small letter. They are computed once, so changing those fields later does not alter them.
    DraggingPlane = Plane(Axis::Back, draggingPlane);
    DragRotation = FromEuler(dragRotation);
}

void BaseProp::OnStarted() {
    // A prop that starts on a point has that point as its home; any other remembers the position
    // and angles it started with.
    originalPoint = attachPoint;
    if (!attachPoint) SetOrigin(GetTransform().Position(), GetTransform().EulerAngles());
}

void BaseProp::SetOrigin(Vec3 position, Vec3 eulerAngles) {
    originalPosition = position;
    originalRotation = eulerAngles;
}

Ref<AttachPoint> BaseProp::NearestAttachPoint() const {
    return GetNearestAttachPointByScreenDistance(GetTransform().Position(), attachPoints, *mainCam, false);
}

void BaseProp::AttachToPoint(Ref<AttachPoint> point) {
    // Accepts null, which `ArriveHome` depends on when the prop has no home point.
    if (point) point->Attach(this);
}

void BaseProp::Detach() {
    if (attachPoint) attachPoint->Detach(this);
}

void BaseProp::HandleAttachedToPoint(Ref<AttachPoint> point) {
    Log::Info("HANDLE ATTACHED TO POINT");
    Log::Info("ATTACHPOINT: {}", point->Name());
    // Set before the event, so listeners already see the prop as attached.
    attachPoint = point;
    OnAttached.Invoke(this, point);
}

void BaseProp::HandleDetachedFromPoint(Ref<AttachPoint> point) {
    Log::Info("_-__-___- HANDLE DETACHED FROM POINT: {}", point->Name());
    // Cleared before the event; listeners get the point they need as an argument.
    attachPoint = nullptr;
    OnDetached.Invoke(this, point);
}

Vec3 BaseProp::FingerOn(const Plane& plane, const PointerEvent& pointer) const {
    return GeometryClasses::GetPlaneAndRayIntersectionPoint(plane, mainCam->ScreenPointToRay(pointer.position));
}

void BaseProp::HandleDragBegin(PointerEvent& pointer) {
    // Keeps the prop from jumping under the finger. Grabbed at x = 4 while its centre is at x = 5,
    // it has an offset of 1, and a finger at x = 6 then puts it at x = 7.
    dragOffset = useDragOffset ? GetTransform().Position() - FingerOn(PlaneThroughIt(), pointer) : Vec3();
    prevAttachPoint = attachPoint;
}

void BaseProp::HandleDragUpdate(PointerEvent& pointer) {
    const Vec3 dragPoint = FingerOn(DraggingPlane, pointer) + dragOffset;
    const Ref<AttachPoint> target =
        GetNearestAttachPointByScreenDistance(dragPoint, pointer.position, SnapCandidates(), *mainCam, true, this);
    const bool isUsable = CanGoTo(target);
    // The last point is let go when the target changes or can no longer be used. This comes before
    // `MoveOnto`, which attaches only while `attachPoint` is empty.
    if (prevAttachPoint && !(isUsable && prevAttachPoint == target)) prevAttachPoint->Detach(this);
    if (isUsable) {
        MoveOnto(*target);
    } else {
        // Only the height is limited: with a ground level of 0, a drag point at y = -0.4 is placed
        // at y = 0.
        Place({dragPoint.x, std::max(dragPoint.y, groundLevel), dragPoint.z}, DragRotation);
    }
    // Stored even when the target was refused, which is why `FinishApproach` asks `CanGoTo` again.
    prevAttachPoint = target;
}

bool BaseProp::CanGoTo(Ref<AttachPoint> point) {
    const Ref<PropHoldPoint> hand = point.As<PropHoldPoint>();
    // An ordinary point needs only `CanAttach`; a hold point must also agree to hold this prop.
    return point && point->CanAttach(this) && (!hand || hand->CanHoldProp(this));
}

void BaseProp::MoveOnto(AttachPoint& point) {
    if (SnapApproach::HasArrived(GetTransform(), point)) {
        // Updates keep coming while the prop rests on the point, so this attaches it just once.
        if (!attachPoint) point.Attach(this);
        // `approach` carries progress from one update to the next; clearing it lets the next snap
        // start from the beginning.
        approach = {};
    } else {
        const auto [position, rotation] = approach.Step(GetTransform(), point);
        Place(position, rotation);
    }
}

void BaseProp::FinishApproach() {
    // Completes a snap that had not yet arrived, unless the prop is already attached or its last
    // target no longer takes it.
    if (attachPoint || !CanGoTo(prevAttachPoint)) return;
    prevAttachPoint->Attach(this);
    approach = {};
}

void BaseProp::Place(Vec3 position, Quat rotation) {
    // Snapping and free dragging both pass through here, so an adjustment made by this hook
    // applies to either.
    ModifyDragPositionAndRotation(position, rotation);
    GetTransform().SetPositionAndRotation(position, rotation);
}

void BaseProp::HandleDragEnd(PointerEvent&) {
    // A prop that is on a point stays there, and one without `returnToOrigin` stays where it was
    // dropped.
    if (!attachPoint && returnToOrigin) ReturnToOriginalPosition();
}

void BaseProp::Release() {
    // A prop in the hand is left to the end of its drag, so that it is not pulled away from the
    // finger.
    if (IsDragging()) return;
    Detach();
    ReturnToOriginalPosition();
}

void BaseProp::ReturnToOriginalPosition() {
    constexpr float Power = 1.5f, Duration = 0.25f;
    // A home point is read at the moment of return, so one that has moved since the start is still
    // found; the stored origin serves only props without such a point.
    const Vec3 position = originalPoint ? originalPoint->GetTransform().Position() : originalPosition;
    const Quat rotation = originalPoint ? originalPoint->GetTransform().Rotation() : FromEuler(originalRotation);
    const Tween wayHome = Tweens::Sequence(GetTransform())
                              .Append(Tweens::Jump(GetTransform(), position, Power, 1, Duration))
                              .Join(Tweens::Rotate(GetTransform(), rotation, Duration))
                              .OnComplete({this, &BaseProp::ArriveHome});
    // Ties the flight to the prop not being dragged, so that a grab on the way home does not leave
    // the tween and the finger both moving it.
    TweenConditionExtensions::While(wayHome, {this, [this] { return !IsDragging(); }});
}

void BaseProp::ArriveHome() {
    // Attached before the event is raised. Without a home point this does nothing, and the event
    // still follows.
    AttachToPoint(originalPoint);
    OnReturnedToOriginalPosition.Invoke(this);
}
