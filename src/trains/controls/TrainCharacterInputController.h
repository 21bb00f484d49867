#pragma once

#include "input/touch/MultiTouchInputService.h"
#include "trains/rails/TrainRails.h"

class CameraFocusPoint;
class DynamicCamera;
class JourneyController;
class PointerEvent;
class RaiseEventObjectInteraction;
class TrainCharacter;
class TrainMovementController;

/// On a journey's engine: lets the child drag it along the rails, and leads the camera ahead of it.
class TrainCharacterInputController : public SceneComponent {
public:
    /// In the late frame: after the carts, and before the camera.
    static constexpr int FramePriority = 30;

    static void Describe(TypeBuilder<TrainCharacterInputController>& type);

    void SetupTrainCharacterController(Ref<DynamicCamera> camera, Ref<CameraFocusPoint> focusPoint,
                                       Ref<JourneyController> journey, Ref<RaiseEventObjectInteraction> ending,
                                       Ref<MultiTouchInputService> input);
    void Initialize();

    /// Lets go of the engine, if it is being dragged.
    void ClearTrainDrag();
    // These drive to the place on the rails nearest to a point.
    void TravelToPosition(Vec3 position);
    void TravelToPositionExperimental(Vec3 position);
    void JourneyNextPartReached();

    void HandleTrainPointerDown(PointerEvent& pointer);
    void HandleTrainPointerUp(PointerEvent& pointer);
    void HandleTrainDragBegin(PointerEvent& pointer);
    void HandleTrainDrag(PointerEvent& pointer);
    void HandleTrainDragEnd(PointerEvent& pointer);

    // Driving by touching the ground, in EmptyAreaTouches.cpp: a tap sends the engine there, and a resting finger
    // pulls it. No scene offers this.
    void HandleEmptyAreaPointerDown(const TouchPtr& touch);
    void HandleEmptyAreaPointerUp(const TouchPtr& touch);
    void HandleEmptyAreaPointerTap(const TouchPtr& touch);

private:
    void OnLateFrame() override;
    void UpdateLookAhead();
    Quat FramingRotation() const;

    void ListenToEngine();
    void PointerDirectDragUpdate(Vec2 finger);
    void MoveOnto(const RailPoint& place);
    void SteerCamera(Vec2 finger) const;
    void EndDrag();

    Vec2 OnScreen(Vec3 point) const;
    /// As far from the camera as the engine is.
    Vec3 PointUnder(Vec2 screenPoint) const;
    RailPoint NearestOnRails(Vec3 point) const;

    bool HitsOnly(Vec2 screenPoint, LayerMask layers) const;
    bool IsEngineTouched() const;
    TimedRoutine HoldOnEmptyArea(TouchPtr touch);
    void RubberBandPullUpdate(Vec2 finger);
    Vec3 AimTowards(Vec2 finger) const;

    float dragResponsivity = 100;
    // Euler angles of the view while the engine runs towards +x, and while it runs away from the camera.
    Vec3 profileFocusPointAngles{0, -10, 0};
    Vec3 fromBehindFocusPointAngles{10, 0, 0};
    Vec3 focusOffset{0, 0, 1.5f};  ///< y lifts the focus point; z is the look-ahead, which follows the speed.

    Ref<MultiTouchInputService> inputService;
    Ref<TrainCharacter> trainCharacter;
    Ref<TrainMovementController> trainMovementController;
    Ref<DynamicCamera> dynamicCamera;
    Ref<CameraFocusPoint> cameraFocusPoint;
    Ref<JourneyController> journeyController;
    Ref<RaiseEventObjectInteraction> endingPoint;

    Quat fwdProfileFocusPointRotation;
    Quat backProfileFocusPointRotation;
    Quat fromBehindFocusPointRotation;

    bool directDragMode = false;
    bool rubberBandPullMode = false;
    bool selfTravelMode = false;
    Vec2 dragOffsetScreenSpace;  ///< From the engine to the finger that holds it.
    float distanceTravelledChangeVelocity = 0;
    std::vector<int> touchesOnEmptyArea;
    int screenDragRoutineID = 0;  ///< Only the latest resting finger pulls.
};
