#pragma once

#include "engine/math/Plane.h"
#include "input/attach/AttachPointList.h"
#include "input/recognisers/TouchInputs.h"
#include "world/clothing/SnapApproach.h"

class Camera;

namespace CGV::Props {

/// A small thing that is dragged to a hand or a hook, and jumps home when it is dropped anywhere else.
class BaseProp : public CGVAbstractTouchable, public IHoldable, public AttachPointList {
public:
    static void Describe(TypeBuilder<BaseProp>& type);

    Ref<CGVTouchInput> TouchInput() const { return touchInput.As<CGVTouchInput>(); }
    bool IsDragging() const { return touchInput->IsDragging(); }
    float GroundLevel() const { return groundLevel; }
    void SetGroundLevel(float height) { groundLevel = height; }
    bool ReturnToOrigin() const { return returnToOrigin; }
    void SetReturnToOrigin(bool returns) { returnToOrigin = returns; }

    HoldPosition GetHoldPosition() const override { return holdPosition; }
    bool CanHoldInPosition(HoldPosition position) const { return ShareAFlag(position, holdPosition); }
    /// On screen, however far off and whether taken or not.
    Ref<AttachPoint> NearestAttachPoint() const;

    /// Lets go of its point and jumps home, unless it is being dragged.
    void Release();
    void SetOrigin(Vec3 position, Vec3 eulerAngles);
    /// A home point wins over the home pose.
    void SetOriginPoint(Ref<AttachPoint> point) { originalPoint = point; }

    Ref<AttachPoint> GetAttachPoint() const override { return attachPoint; }
    void AttachToPoint(Ref<AttachPoint> point) override;
    void Detach() override;
    void HandleAttachedToPoint(Ref<AttachPoint> point) override;
    void HandleDetachedFromPoint(Ref<AttachPoint> point) override;

    Plane DraggingPlane;
    Quat DragRotation;

    Event<Ref<IAttachable>, Ref<AttachPoint>> OnAttached, OnDetached;
    Event<Ref<BaseProp>> OnReturnedToOriginalPosition;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void HandleDragBegin(PointerEvent& pointer) override;
    void HandleDragUpdate(PointerEvent& pointer) override;
    void HandleDragEnd(PointerEvent& pointer) override;

    virtual void ReturnToOriginalPosition();
    /// The drag steps only while the finger moves: let go, or held still, short of the point that it homes in on,
    /// it lands there all the same.
    void FinishApproach();
    virtual void ModifyDragPositionAndRotation(Vec3& /*position*/, Quat& /*rotation*/) const {}
    /// Those of its points that a drag looks at.
    virtual std::vector<Ref<AttachPoint>> SnapCandidates() const { return attachPoints; }
    /// Facing the camera, through where it is now.
    Plane PlaneThroughIt() const { return {Axis::Back, GetTransform().Position()}; }

private:
    Vec3 FingerOn(const Plane& plane, const PointerEvent& pointer) const;
    bool CanGoTo(Ref<AttachPoint> point);
    void MoveOnto(AttachPoint& point);
    void Place(Vec3 position, Quat rotation);
    void ArriveHome();

    bool useDragOffset = true;
    float groundLevel = 0;  ///< It cannot be dragged lower.
    Vec3 draggingPlane;     ///< A point on it.
    Vec3 dragRotation;      ///< Degrees.
    bool returnToOrigin = true;
    HoldPosition holdPosition = HoldPosition::None;

    Ref<Camera> mainCam;
    Vec3 dragOffset;
    SnapApproach approach;
    Ref<AttachPoint> attachPoint;
    Ref<AttachPoint> prevAttachPoint;  ///< What the last step of the drag chose.
    Ref<AttachPoint> originalPoint;
    Vec3 originalPosition;
    Vec3 originalRotation;
};

}  // namespace CGV::Props

using CGV::Props::BaseProp;
