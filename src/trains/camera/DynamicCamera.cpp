/*
 * In each late frame that it follows, the camera is first put at the exact framing of its focus
 * point, the goal is measured from there, and the camera is then set to a pose eased from the one
 * recorded last. The recorded pose and the easing velocities carry over between frames, so code
 * that moves the camera by other means must record again before following resumes. `OnLateFrame`
 * adds the shake after recording, which keeps it out of the next frame's easing. Glide and shake
 * run as routines, with a counter each that ends an older run once a newer one has begun.
 */
#include "trains/camera/DynamicCamera.h"

#include "core/utils/Noise.h"
#include "core/utils/ScreenUtils.h"
#include "engine/math/SmoothDamp.h"

namespace {

constexpr float minScreenRatio = 1.333f;
constexpr float maxScreenRatio = 1.8f;

Ref<DynamicCamera> instance;

/// How far `point` lies outside the middle `band` of the way between two edges of the view; negative on the low side.
float Overhang(Vec3 point, Vec3 lowEdge, Vec3 highEdge, Vec3 axis, float band) {
    // With a band of 0.5 and edges 10 apart, places from 2.5 to 7.5 give 0, a place of 9 gives 1.5
    // and a place of 1 gives -1.5.
    const float margin = (1 - band) / 2, extent = Distance(lowEdge, highEdge);
    // A distance has no sign, so the axis supplies it. Without it, a point beyond the low edge
    // would count as lying inside the view.
    const float place = Distance(point, lowEdge) * Sign(Dot(axis, point - lowEdge));
    return place - Clamp(place, margin * extent, (1 - margin) * extent);
}

}  // namespace

void DynamicCamera::Describe(TypeBuilder<DynamicCamera>& type) {
    type.Priority(FramePriority);
    type.Field("TargetFocusPoint", &DynamicCamera::TargetFocusPoint);
    type.Field("horizontalFocusCorrectionArea", &DynamicCamera::horizontalFocusCorrectionArea);
    type.Field("verticalFocusCorrection", &DynamicCamera::verticalFocusCorrection);
    type.Field("verticalFocusCorrectionArea", &DynamicCamera::verticalFocusCorrectionArea);
    type.Field("childrenCameras", &DynamicCamera::childrenCameras);
    type.Field("bounds", &DynamicCamera::bounds);
    type.Field("TargetTransform", &DynamicCamera::TargetTransform);
    type.Field("keepCharacterOnCamera", &DynamicCamera::keepCharacterOnCamera);
    type.Property("IsPlaying", &DynamicCamera::IsPlaying);
    type.Operation("SetTargetFocusPoint", &DynamicCamera::SetTargetFocusPoint);
    type.Operation("SetTargetTransform", &DynamicCamera::SetTargetTransform);
    type.Operation("FollowCharacter", &DynamicCamera::FollowCharacter);
    type.Operation("Play", &DynamicCamera::Play);
    type.Operation("Stop", &DynamicCamera::Stop);
    type.Operation("Shake", &DynamicCamera::Shake);
}

Ref<DynamicCamera> DynamicCamera::Instance() { return instance; }

Camera& DynamicCamera::GetCamera() const { return *camera; }

void DynamicCamera::OnCreated() {
    // Kept so that `OnLateFrame` can undo `OverrideSmoothingThisFrame`.
    defaultSmoothing = smoothing;
    camera = GetObject().GetOrAddComponent<Camera>();
    instance = this;
}

void DynamicCamera::SetFocusCorrection(Vec2 area, bool includeVertical) {
    horizontalFocusCorrectionArea = area.x;
    verticalFocusCorrectionArea = area.y;
    verticalFocusCorrection = includeVertical;
}

void DynamicCamera::ClampSpeedThisFrame(float speedValue) {
    clampSpeedThisFrame = true;
    maxSpeed = speedValue;
}

void DynamicCamera::Stop() {
    isPlaying = false;
    ComeToRest();
}

void DynamicCamera::ResetCamera() {
    if (!TargetFocusPoint) return;
    // Rotation and field of view are already set by `TakeFramingPose`, so just the corrected
    // position is left to apply. Coming to rest drops the old velocities, which would otherwise
    // pull the camera off the framing in the next frame.
    GetTransform().SetPosition(TakeFramingPose());
    ComeToRest();
}

void DynamicCamera::OnLateFrame() {
    if (!isPlaying || !TargetFocusPoint) return;
    EaseTowards(ClampToBounds(TakeFramingPose()));
    RecordPose();
    for (const Ref<Camera>& child : childrenCameras) child->fieldOfView = camera->fieldOfView;
    clampSpeedThisFrame = false;
    smoothing = defaultSmoothing;
    // Built on the recorded position, so that offsets do not add up from frame to frame.
    if (isShaking) GetTransform().SetPosition(prevPos + shakeOffset);
}

std::pair<Vec3, Quat> DynamicCamera::GetTransformPositionAndRotation() const {
    // Squareness is 1 at an aspect of 1.333 or less and 0 at 1.8 or more. With a distance of 20
    // and an offset of 6, the camera stands 26 away on the squarest screens and 20 away on the
    // widest.
    const float aspect = Clamp(camera->Aspect(), minScreenRatio, maxScreenRatio);
    const float squareness = Utils::RemapValue(aspect, minScreenRatio, maxScreenRatio, 1, 0);
    const float distance = TargetFocusPoint->Distance + squareness * TargetFocusPoint->SquareScreenOffset;
    const Transform& focus = TargetFocusPoint->GetTransform();
    return {focus.Position() - focus.Forward() * distance, focus.Rotation()};
}

Vec3 DynamicCamera::TakeFramingPose() {
    const auto [position, rotation] = GetTransformPositionAndRotation();
    GetTransform().SetPositionAndRotation(position, rotation);
    // Set before the shift is evaluated, since the edges of the screen depend on the field of view
    // as well as on the pose.
    camera->fieldOfView = TargetFocusPoint->FieldOfView;
    return position + EvaluateCinematicShift();
}

Vec3 DynamicCamera::EvaluateCinematicShift() const {
    if (keepCharacterOnCamera && !TargetTransform) return {};
    const Vec3 tracked = (keepCharacterOnCamera ? *TargetTransform : TargetFocusPoint->GetTransform()).Position();

    const Vec3 across = GetTransform().Right();
    const Vec3 left = Utils::ScreenLeftPosition(*camera, tracked), right = Utils::ScreenRightPosition(*camera, tracked);
    // Moving the camera by the overhang brings the tracked point back to the nearer border of the
    // band. Inside the band the shift is zero.
    const Vec3 shift = across * Overhang(tracked, left, right, across, horizontalFocusCorrectionArea);
    if (!verticalFocusCorrection) return shift;

    const Vec3 bottom = Utils::ScreenBottomPosition(*camera, tracked), top = Utils::ScreenTopPosition(*camera, tracked);
    return shift + Axis::Up * Overhang(tracked, bottom, top, Axis::Up, verticalFocusCorrectionArea);
}

Vec3 DynamicCamera::ClampToBounds(Vec3 position) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (bounds.Size()[axis] > 0) position[axis] = Clamp(position[axis], bounds.min[axis], bounds.max[axis]);
    }
    return position;
}

/// The goal's rotation and field of view are those that the camera has at the call.
void DynamicCamera::EaseTowards(Vec3 goal) {
    constexpr float TurnSeconds = 0.5f, ZoomSeconds = 0.5f;
    const float step = Time::DeltaTime();
    // The ease starts from the recorded pose. The transform holds the framing at this point and
    // serves as the source of the goal's rotation.
    GetTransform().SetPositionAndRotation(
        SmoothDamp(prevPos, goal, camPosVelocity, smoothing, step, clampSpeedThisFrame ? maxSpeed : Infinity),
        Utils::SmoothDampRotation(prevRotation, GetTransform().Rotation(), angleVelocity, TurnSeconds));
    camera->fieldOfView = SmoothDamp(prevFieldOfView, camera->fieldOfView, fovVelocity, ZoomSeconds, step);
}

void DynamicCamera::RecordPose() {
    prevPos = GetTransform().Position();
    prevRotation = GetTransform().Rotation();
    prevFieldOfView = camera->fieldOfView;
}

void DynamicCamera::ComeToRest() {
    RecordPose();
    camPosVelocity = {};
    angleVelocity = fovVelocity = 0;
}

TimedRoutine DynamicCamera::Glide() {
    constexpr float GlideSeconds = 0.2f;
    isPlaying = false;
    const int id = ++softPauseRoutineID;
    const Vec3 startVelocity = camPosVelocity;
    // `Play` or a newer `SoftPause` ends the glide early.
    for (float time = 0; time < GlideSeconds && !isPlaying && id == softPauseRoutineID;) {
        time += Time::DeltaTime();
        // The velocity left from following fades slowly at first: at 0.1 s, halfway, three
        // quarters of it remain.
        camPosVelocity = Lerp(startVelocity, Vec3(), Easing::Quadratic::In(time / GlideSeconds));
        // Taking `prevPos` along lets `Play` go on from where the glide got to, instead of jumping
        // back.
        prevPos = GetTransform().Position() + camPosVelocity * Time::DeltaTime();
        GetTransform().SetPosition(prevPos);
        co_await NextFrame();
    }
}

TimedRoutine DynamicCamera::RunShake(float magnitude, float settleDuration) {
    constexpr int NoiseKeys = 10;
    const int id = ++shakeRoutineID;
    const Noise::D3 noise(NoiseKeys);
    for (float time = 0; time < settleDuration && id == shakeRoutineID;) {
        isShaking = true;
        // Falls fast, then levels out: halfway through, a magnitude of 2 is down to 0.5.
        const float strength = magnitude * (1 - Easing::Quadratic::Out(time / settleDuration));
        shakeOffset = (noise.Evaluate(time) * 2.0f - 1.0f) * strength;
        time += Time::DeltaTime();
        co_await NextFrame();
    }
    isShaking = false;
    shakeOffset = {};
}
