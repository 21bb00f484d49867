#pragma once

#include "engine/scene/SceneComponent.h"

class CameraFocusPoint;
class DynamicCamera;
class JourneyController;
class PathDecisionComplex;
class TrainCharacter;

/// What both kinds of crossroad share: a camera rig that looks across the square while the engine passes, and road
/// signs that send the engine on. The scene's zones and signs call all of it.
class Crossroad : public SceneComponent {
public:
    static void Describe(TypeBuilder<Crossroad>& type);

    virtual void OnEnteredCrossroadRegion() {}
    void OnExitCrossroadRegion();
    void OnEnteringCinematicFocusPoint();
    void OnLeavingCinematicFocusPoint();

    // Only the sign of the open branch answers.
    void OnTappedAtLeftSign();
    void OnTappedAtRightSign();

protected:
    static constexpr float GlanceBackSeconds = 0.5f;

    void OnStarted() override;

    /// Sets `originalFocusPoint`, just before the camera turns to the rig.
    virtual void BeginCinematic() = 0;
    virtual void StartLeavingCinematic() = 0;
    virtual void StartExit() = 0;

    TrainCharacter& Engine() const;
    DynamicCamera& JourneyCamera() const;
    /// Whether the engine is on the side that it enters by.
    bool IsEntering() const;
    void GlanceBackAtEngine();
    /// The camera follows the engine again, and the rig goes back to its place.
    void ReleaseCamera();

    Ref<JourneyController> journeyController;
    Ref<PathDecisionComplex> pathDecisionComplex;
    Ref<Transform> cinematicParent;  ///< The rig.
    Ref<CameraFocusPoint> cinematicFocusPoint;
    Ref<CameraFocusPoint> originalFocusPoint;

private:
    void DriveTo(const Transform& place);

    Ref<Transform> enteringPosition;
    Ref<Transform> leavingPosition;
    Ref<Transform> leftSignTravelPosition;
    Ref<Transform> rightSignTravelPosition;
    Ref<Transform> originalCinematicParent;
    Vec3 originalCinematicPosition;
};
