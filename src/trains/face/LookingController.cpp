/*
 * Every request ends up as a point in lookAtPosition, which a routine may keep updating. The late
 * frame turns that point into clamped pitch and yaw, smooths them and hands them to the animator.
 * At most one look is kept in lookRoutine, and timed looks finish by calling LookAround.
 */
#include "trains/face/LookingController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/math/SmoothDamp.h"
#include "engine/render/Camera.h"
#include "trains/face/FacePriority.h"

void LookingController::Describe(TypeBuilder<LookingController>& type) {
    using Self = LookingController;
    type.Priority(FacePriority);
    type.Field("neckJointTransform", &Self::neckJointTransform);
    type.Field("animator", &Self::animator);
    type.Field("maxLookAngles", &Self::maxLookAngles);
    type.Field("twitchMultiplier", &Self::twitchMultiplier);
    type.Field("objectOfInterest", &Self::objectOfInterest);
    // A switch that springs back, for trying out another `objectOfInterest` while the game runs.
    type.Property(
        "setObjectOfInterestIndefinitely", [](const Self&) { return false; },
        [](Self& self, bool isOn) {
            if (isOn && self.helperTransform && self.objectOfInterest)
                self.SetObjectOfInterestIndefinitely(self.objectOfInterest);
        });
    type.Property("targetLookAngles", &Self::targetLookAngles);
    type.Property("smoothedLookAngles", &Self::smoothedLookAngles);
    type.Operation("LookAround", &Self::LookAround);
    type.Operation("Stop", &Self::Stop);
}

void LookingController::OnActivated() {
    // Without an animator or a neck the component switches itself off, as the late frame uses both
    // unchecked.
    if (!animator || !neckJointTransform) return SetEnabled(false);
    mainCamera = Camera::Main();
    // The helper is made once, from the neck's pose at that moment, and gives later angles a frame
    // that the head's own turning does not disturb.
    if (helperTransform) return;
    helperTransform = SceneObject::Create("NeckHelper", neckJointTransform->Parent()).GetTransform();
    helperTransform->SetLocalPosition(neckJointTransform->LocalPosition());
    helperTransform->SetLocalRotation(neckJointTransform->LocalRotation());
}

void LookingController::OnStarted() {
    if (!objectOfInterest) return LookAround();
    // A request made before the start may already be running, and must not be replaced by the
    // object set in the scene.
    if (!lookRoutine.IsRunning()) SetObjectOfInterestIndefinitely(objectOfInterest);
}

void LookingController::OnLateFrame() {
    UpdateTargetLookAngles();
    smoothedLookAngles =
        SmoothDamp(smoothedLookAngles, targetLookAngles, velocity, smoothing * twitchMultiplier, Time::DeltaTime());
    const Ref<Transform> body = neckJointTransform->Parent();
    // A body flipped by a negative x scale would show the yaw reversed, so the sign is turned
    // round before it reaches the animator.
    const float mirror = body ? body->LocalScale().x : 1;
    TurnHead({smoothedLookAngles.x, smoothedLookAngles.y * mirror});
}

void LookingController::OnDeactivated() {
    lookRoutine.Stop();
    if (animator) TurnHead({});
}

void LookingController::TurnHead(Vec2 angles) const {
    constexpr AnimatorId Horizontal = "headRotation_horizontal", Vertical = "headRotation_vertical";
    // The animator takes fractions of 90 degrees: a yaw of 45 becomes 0.5.
    animator->SetFloat(Horizontal, angles.y / 90);
    animator->SetFloat(Vertical, angles.x / 90);
}

void LookingController::UpdateTargetLookAngles() {
    const Vec3 up = helperTransform->Up();
    const Vec3 neck = neckJointTransform->Position();
    upPlane = Plane(up, helperTransform->Position());
    // Flattening the target onto the neck's level plane separates the angles: yaw is measured
    // within the plane, and pitch from the plane up to the target.
    const Vec3 level = upPlane.ClosestPoint(lookAtPosition) - neck;
    const float yaw = SignedAngle(helperTransform->Forward(), level, up);
    const float pitch = SignedAngle(level, lookAtPosition - neck, AngleAxis(yaw, up) * -helperTransform->Right());
    // With limits of 10 and 45, a target 60 degrees round and 20 up gives {10, 45}. One that
    // passes behind the body swings the head from one yaw limit to the other.
    targetLookAngles = {Clamp(pitch, -maxLookAngles.x, maxLookAngles.x), Clamp(yaw, -maxLookAngles.y, maxLookAngles.y)};
}

void LookingController::SetPointOfInterestIndefinitely(Vec3 point) {
    SetEnabled(true);
    lookRoutine.Stop();
    // No routine is needed: with the last one stopped, nothing moves the point until the next
    // request.
    lookAtPosition = point;
}

void LookingController::Begin(TimedRoutine look) {
    SetEnabled(true);
    lookRoutine.Stop();
    // On an inactive object the request is dropped, though the previous look has already been
    // stopped.
    if (!IsActiveAndEnabled()) return;
    // A look that is over at once has begun the next one by now, whose handle must be kept.
    if (const RoutineHandle started = StartRoutine(std::move(look)); started.IsRunning()) lookRoutine = started;
}

TimedRoutine LookingController::KeepLookingAround() {
    constexpr int LooksPerCameraLook = 5;
    objectOfInterest = nullptr;
    smoothing = lookingAroundSmoothing;
    for (bool isAtCamera = false;;) {
        // The right side still reads the previous look's value, so the camera is never chosen
        // twice running. Its position is taken once per look and not followed.
        isAtCamera = Random::Range(0, LooksPerCameraLook) == 0 && !isAtCamera && mainCamera;
        lookAtPosition = isAtCamera ? mainCamera->GetTransform().Position() : RandomPointAhead();
        co_await Seconds(Random::Range(lookAroundIntervalMin, lookAroundIntervalMax) * twitchMultiplier);
    }
}

Vec3 LookingController::RandomPointAhead() const {
    constexpr float MostPitch = 20, MostYaw = 45, Reach = 10;
    // The component's own limits can narrow these ranges but not widen them: a yaw limit of 60
    // still gives 45, and a negative one gives 0.
    const float pitchLimit = Clamp(maxLookAngles.x, 0, MostPitch), yawLimit = Clamp(maxLookAngles.y, 0, MostYaw);
    const Transform& body = GetTransform();
    const Quat pitch = AngleAxis(Random::Range(-pitchLimit, pitchLimit), body.Right());
    const Quat yaw = AngleAxis(Random::Range(-yawLimit, yawLimit), body.Up());
    return neckJointTransform->Position() + pitch * yaw * body.Forward() * Reach;
}

TimedRoutine LookingController::Follow(Ref<Transform> target, float duration) {
    objectOfInterest = target;
    smoothing = lookingAtTargetSmoothing;
    // A null target or a duration of 0 ends the loop before its first wait. An infinite duration
    // leaves only the loss of the target to end it.
    for (const float start = Time::Now(); target && Time::Now() - start < duration; co_await NextFrame())
        lookAtPosition = target->Position();
    // This stops lookRoutine, which is normally this very routine, so nothing may come after it.
    LookAround();
}

TimedRoutine LookingController::LookAtPoint(Vec3 point, float duration) {
    lookAtPosition = point;
    smoothing = lookingAtTargetSmoothing;
    co_await Seconds(duration);
    LookAround();
}
