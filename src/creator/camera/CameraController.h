#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/scene/SceneComponent.h"

class BoxCollider;
class Camera;
class InputHandler;
class PointerEvent;

/// The creator's camera, seen from above: one finger pans it, two zoom it, and it glides to a point that has left the
/// middle of the view. Fingers on the empty background land on two invisible colliders on the far plane, one per
/// finger; taps that do not drag reach the track builder through their handlers.
class CameraController : public SceneComponent {
public:
    static void Describe(TypeBuilder<CameraController>& type);

    const std::vector<Ref<InputHandler>>& InputHandlers() const { return inputHandlers; }
    /// Whether the point lies strictly inside the centred share of the viewport.
    bool IsWorldPosInFocus(Vec3 worldPos, Vec2 viewportFocusNormalizedArea) const;
    /// Glides so that the focus comes to the point, as far as the bounds allow.
    void ReCentre(Vec3 targetWorldFocusPoint);
    /// Keeps a camera position's focus inside the bounds. The second argument changes nothing.
    Vec3 ClampToCanvas(Vec3 pos, float peekExtend = 0) const;
    Vec3 GetWorldFocusPoint() const;
    /// Hands a finger to the first enabled input collider, as a press and a drag.
    void TransferPointerDown(PointerEvent& pointer);

private:
    void OnCreated() override;
    void OnStarted() override { UpdateInputColliderSizes(); }
    void OnAppFocus(bool hasFocus) override;

    void HandlePointerDown(PointerEvent& pointer);
    void HandlePointerUp(PointerEvent& pointer);
    void UpdateInputColliderSizes();
    Vec2 GetAvgInputPos() const;
    float GetPinchValue() const;
    Vec3 FocusOffset() const;
    TimedRoutine ManualPanRoutine();
    TimedRoutine AnimateCameraRoutine(Vec3 targetPos, float duration, float delay);

    AnimationCurve cameraPositionEasing;
    float defaultOrthoSize = 20;
    Vec2 minMaxZoom{0.75f, 1.5f};
    Bounds cameraBounds;
    Ref<Camera> camera;
    std::vector<Ref<BoxCollider>> inputColliders;
    std::vector<Ref<PointerEvent>> inputs;  ///< The fingers down, in order of arrival.
    std::vector<Ref<InputHandler>> inputHandlers;
    Plane canvasPlane{Axis::Up, Vec3()};
    int panRoutineID = 0;            ///< Only the latest pan moves the camera.
    int animateCameraRoutineID = 0;  ///< Only the latest glide moves it.
};
