/*
 * Each late frame takes the direction from the face joint to the camera, turns the joint towards
 * it, and mirrors the profile when the camera has crossed to the other side. Without a main camera
 * at the start, the face is left as animated.
 */
#include "trains/face/FaceProjection.h"

#include "core/utils/Utils.h"
#include "engine/render/Camera.h"
#include "trains/face/EyeBlinks.h"
#include "trains/face/FacePriority.h"

void FaceProjection::Describe(TypeBuilder<FaceProjection>& type) {
    type.Priority(FacePriority);
    type.Field("rootTransform", &FaceProjection::rootTransform);
    type.Field("faceJointTransform", &FaceProjection::faceJointTransform);
    type.Field("faceProfileTransform", &FaceProjection::faceProfileTransform);
    type.Field("defaultFaceProfileOrientation", &FaceProjection::defaultFaceProfileOrientation);
    type.Field("eyeBlinks", &FaceProjection::eyeBlinks);
    type.Field("multiplier", &FaceProjection::multiplier);
    type.Property("faceProfileSign", &FaceProjection::faceProfileSign);
}

void FaceProjection::OnStarted() {
    if (!rootTransform) rootTransform = GetTransform();
    mainCamera = Camera::Main();
}

void FaceProjection::OnLateFrame() {
    if (!mainCamera) return;
    const Vec3 toCamera = mainCamera->GetTransform().Position() - faceJointTransform->Position();
    Turn(toCamera);
    FlipProfile(toCamera);
}

void FaceProjection::Turn(Vec3 toCamera) const {
    constexpr float FullTurnAngle = 45, SideAngle = 90, ShareFromTheSide = 0.35f;
    const Quat ahead = rootTransform->Rotation();
    const Quat facing = LookRotation(toCamera);
    // The share of the turn grows from 0.35 at 90 degrees off the root's heading to 1 at 45; at
    // 67.5 it is 0.675.
    const float share = Utils::RemapValue(Angle(facing, ahead), SideAngle, FullTurnAngle, ShareFromTheSide, 1);
    // The joint's rotation is overwritten below, so the lean that animation gives its parent,
    // relative to this transform, is put back on top.
    const Quat animated = FromToRotation(GetTransform().Forward(), faceJointTransform->Parent()->Forward());
    faceJointTransform->SetRotation(animated * Slerp(ahead, facing, Clamp01(share * multiplier)));
}

void FaceProjection::FlipProfile(Vec3 toCamera) {
    constexpr float DeadZoneDegrees = 25;
    const float side = SignedAngle(rootTransform->Forward(), toCamera, Axis::Up);
    const int sign = side < 0 ? -1 : 1;
    // Inside 25 degrees the last side is kept, so a camera near the middle causes no flicker: from
    // 30 to -20 nothing changes, and at -26 the face flips. The sign starts at 0, so the first
    // side found always counts as a change.
    if (std::abs(side) <= DeadZoneDegrees || sign == faceProfileSign) return;
    faceProfileSign = sign;
    if (faceProfileTransform) {
        const auto mirror = static_cast<float>(defaultFaceProfileOrientation * sign);
        faceProfileTransform->SetLocalScale(Utils::With(faceProfileTransform->LocalScale(), {.x = mirror}));
    }
    if (eyeBlinks) eyeBlinks->Blink();
}
