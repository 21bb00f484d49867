#pragma once

#include "engine/math/Plane.h"
#include "world/clothing/SnapApproach.h"
#include "world/passengers/states/AbstractHumanState.h"

namespace CGV::Human::States {

/// The passenger follows a finger: through the air, along a platform, or into the seat that the finger is near.
class DraggingState : public AbstractHumanState {
    static constexpr float maxWalkSpeed = 2.0f;  ///< Unused: on the ground it keeps up with the finger.
    static constexpr float rotationSmoothTime = 0.08f;
    static constexpr float velocityMeasureTimeInterval = 0.05f;

    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleDragBegin(Ref<PointerEvent>) override {}
    void HandleDragEnd(Ref<PointerEvent>) override;

    Vec3 FingerOn(const Plane& plane) const;
    Vec3 FingerBesideHuman() const;
    void MeasureVelocity(float deltaTime);
    void MoveInto(AttachPoint& seat);
    /// False while the finger is still too close to the seat to pull the passenger out.
    bool TryLeaveSeat();
    void MoveFreely();
    void FindGround();
    void UpdateInAir();
    void UpdateOnGround();
    void UpdateAnimatorWhileDraggingUnattached();
    void UpdateAnimatorWhileDraggingAttached(const AttachPoint& point);
    void Place(Vec3 position, Quat rotation);
    void Drop();

    Vec3 dragOffset;
    Vec3 dragPosition;
    Vec3 prevDragPosition;
    Vec3 dragVelocity;
    Quat dragRotation;
    float time = 0;     ///< Since the velocity was last measured.
    float dragDir = 1;  ///< The sign of the way along x that it faces on the ground.
    SnapApproach approach;
    Ref<Camera> mainCam;
    Ref<AttachPoint> prevAttachPoint;
    bool isGrounded = false;
};

}  // namespace CGV::Human::States

using CGV::Human::States::DraggingState;
