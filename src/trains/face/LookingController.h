#pragma once

#include "engine/math/Plane.h"
#include "engine/scene/SceneComponent.h"

class Animator;
class Camera;

/// Turns a head, through two floats of its animator: this way and that, or to whatever it is shown. Each request
/// switches it on and replaces the last. When a request's seconds are up, it looks around again.
class LookingController : public SceneComponent {
public:
    static void Describe(TypeBuilder<LookingController>& type);

    void SetTemporaryObjectOfInterest(Ref<Transform> target, float duration) { Begin(Follow(target, duration)); }
    void SetObjectOfInterestIndefinitely(Ref<Transform> target) { Begin(Follow(target, Infinity)); }
    void SetTemporaryPointOfInterest(Vec3 point, float duration) { Begin(LookAtPoint(point, duration)); }
    void SetPointOfInterestIndefinitely(Vec3 point);
    void LookAround() { Begin(KeepLookingAround()); }
    /// The head is straight at once.
    void Stop() { SetEnabled(false); }

    Ref<Transform> ObjectOfInterest() const { return objectOfInterest; }

private:
    static constexpr float lookingAroundSmoothing = 0.55f;
    static constexpr float lookingAtTargetSmoothing = 0.2f;
    static constexpr float lookAroundIntervalMin = 2.5f;
    static constexpr float lookAroundIntervalMax = 4.5f;

    void OnActivated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDeactivated() override;

    void Begin(TimedRoutine look);
    TimedRoutine KeepLookingAround();
    TimedRoutine Follow(Ref<Transform> target, float duration);
    TimedRoutine LookAtPoint(Vec3 point, float duration);
    Vec3 RandomPointAhead() const;
    void UpdateTargetLookAngles();
    void TurnHead(Vec2 angles) const;

    Ref<Transform> neckJointTransform;
    Ref<Animator> animator;
    Vec2 maxLookAngles{10, 45};  ///< Degrees. Like all angles here: x is pitch, upwards, and y is yaw.
    float twitchMultiplier = 1;  ///< 0.1 is brisk and 3 sluggish.
    Ref<Transform> objectOfInterest;

    Ref<Transform> helperTransform;  ///< Moves with the body, but not with the neck.
    Ref<Camera> mainCamera;
    Vec3 lookAtPosition;
    Plane upPlane;  ///< Through the neck frame, level with it.
    Vec2 targetLookAngles;
    Vec2 smoothedLookAngles;
    Vec2 velocity;
    float smoothing = lookingAroundSmoothing;
    RoutineHandle lookRoutine;
};
