/*
 * Turns the camera's bearing around the face into a sideways offset of a handle, whose direction a
 * SkewController can read later in the same late frame.
 */
#include "trains/face/SideSkewProjection.h"

#include "engine/render/Camera.h"
#include "trains/face/FacePriority.h"

void SideSkewProjection::Describe(TypeBuilder<SideSkewProjection>& type) {
    type.Priority(FacePriority);
    type.Field("rootTransform", &SideSkewProjection::rootTransform);
    type.Field("faceJointTransform", &SideSkewProjection::faceJointTransform);
    type.Field("skewControllerTransform", &SideSkewProjection::skewControllerTransform);
    type.Field("multiplier", &SideSkewProjection::multiplier);
}

void SideSkewProjection::OnStarted() {
    if (!rootTransform) rootTransform = GetTransform();
    mainCamera = Camera::Main();
}

void SideSkewProjection::OnLateFrame() {
    constexpr float SideAngle = 90, BehindAngle = 135, HandleReach = 4;
    if (!mainCamera) return;
    const Vec3 toCamera = mainCamera->GetTransform().Position() - faceJointTransform->Position();
    const float side = SignedAngle(rootTransform->Forward(), toCamera, Axis::Up);
    const float angle = std::abs(side);
    // Rises from 0 in front to 1 at 90 degrees, then falls to 0 at 135: both 45 and 112.5 give
    // 0.5. The sign keeps left and right apart.
    const float skew = InverseLerp(angle <= SideAngle ? 0 : BehindAngle, SideAngle, angle) * Sign(side);
    // The reach along x is fixed, so z alone sets the handle's angle: at most about 14 degrees
    // with a multiplier of 1.
    skewControllerTransform->SetLocalPosition({HandleReach, 0, -skew * multiplier});
}
