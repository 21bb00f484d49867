#pragma once

#include "engine/scene/SceneComponent.h"

class CameraFocusPoint;
class DynamicCamera;
class JourneyController;

/// A station where the passengers get off. The first stop takes the engine, frames the carts as they unload, shows
/// the passengers on the platform and sends the engine on; later stops only uncouple the carts, if it is set to.
class TrainStationController : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainStationController>& type);

    /// Wired to the station's stop zone.
    void StartActivity();
    void NormalStop();

private:
    TimedRoutine FirstTimeStop();
    void DetachCarts() const;

    bool shouldDetachCart = false;
    Ref<CameraFocusPoint> unloadingPassangersCameraFocusPoint;
    bool firstTimeStop = false;
    Ref<JourneyController> journeyController;
    Ref<SceneObject> peopleAtStationGO;
    Ref<DynamicCamera> dynamicCamera;
    std::string peopleLeavingTrainSFX;
    std::string trainDetachSFX;
};
