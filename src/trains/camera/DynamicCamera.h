#pragma once

#include "engine/math/Bounds.h"
#include "trains/camera/CameraFocusPoint.h"

class Camera;

/// A journey's camera. It eases towards the framing of a focus point, shifted so that the engine stays in the middle
/// band of the screen.
class DynamicCamera : public SceneComponent {
public:
    /// In the late frame: after the carts and the focus point, and before faces turn to it.
    static constexpr int FramePriority = 40;

    static void Describe(TypeBuilder<DynamicCamera>& type);
    /// The one created last.
    static Ref<DynamicCamera> Instance();

    void SetTargetFocusPoint(Ref<CameraFocusPoint> newFocusPoint) { TargetFocusPoint = newFocusPoint; }
    void SetTargetTransform(Ref<Transform> newTarget) { TargetTransform = newTarget; }
    /// Whether the band holds `TargetTransform`, or else the focus point itself.
    void FollowCharacter(bool value) { keepCharacterOnCamera = value; }
    /// `area` is the band's size in fractions of the screen.
    void SetFocusCorrection(Vec2 area, bool includeVertical);
    Vec2 FocusCorrectionArea() const { return {horizontalFocusCorrectionArea, verticalFocusCorrectionArea}; }
    Camera& GetCamera() const;

    // These two hold until the end of the next frame in which it follows.
    void ClampSpeedThisFrame(float speedValue);
    void OverrideSmoothingThisFrame(float overrideSmoothing) { smoothing = overrideSmoothing; }

    bool IsPlaying() const { return isPlaying; }
    /// Follows again, from the pose recorded last.
    void Play() { isPlaying = true; }
    /// Records the present pose, at rest. Whoever moves the camera calls this again before `Play`.
    void Stop();
    void Pause() { isPlaying = false; }
    /// Glides to a halt.
    void SoftPause() { StartRoutine(Glide()); }
    void Shake(float magnitude, float settleDuration) { StartRoutine(RunShake(magnitude, settleDuration)); }
    /// Snaps to the framing, whatever the bounds say.
    void ResetCamera();
    /// The framing, before any correction.
    std::pair<Vec3, Quat> GetTransformPositionAndRotation() const;

    Ref<CameraFocusPoint> TargetFocusPoint;
    Ref<Transform> TargetTransform;

private:
    void OnCreated() override;
    void OnStarted() override { RecordPose(); }
    void OnLateFrame() override;

    /// Stands the camera at the framing, and gives that position as the band corrects it.
    Vec3 TakeFramingPose();
    Vec3 EvaluateCinematicShift() const;
    Vec3 ClampToBounds(Vec3 position) const;
    void EaseTowards(Vec3 goal);
    void RecordPose();
    void ComeToRest();
    TimedRoutine Glide();
    TimedRoutine RunShake(float magnitude, float settleDuration);

    float horizontalFocusCorrectionArea = 0.67f;
    bool verticalFocusCorrection = false;
    float verticalFocusCorrectionArea = 0.5f;
    std::vector<Ref<Camera>> childrenCameras;  ///< They take on its field of view.
    Bounds bounds;                             ///< An axis without any size is free.
    bool keepCharacterOnCamera = true;

    Ref<Camera> camera;
    float smoothing = 0.4f;
    float defaultSmoothing = 0;
    bool isPlaying = true;
    bool clampSpeedThisFrame = false;
    float maxSpeed = 0;

    Vec3 prevPos;
    Quat prevRotation;
    float prevFieldOfView = 0;
    Vec3 camPosVelocity;
    float angleVelocity = 0;
    float fovVelocity = 0;

    Vec3 shakeOffset;
    bool isShaking = false;
    int shakeRoutineID = 0;
    int softPauseRoutineID = 0;
};
