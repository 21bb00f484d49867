#pragma once

#include "engine/scene/Installer.h"
#include "world/platforms/PlatformPeopleRespawner.h"

/// The zone round a platform. While the engine is in it, passengers jump on and off at a tap, and are dragged over
/// the platform rather than in front of the train.
class PlatformDraggingPeopleManager : public SceneComponent {
public:
    static void Describe(TypeBuilder<PlatformDraggingPeopleManager>& type);

    /// They are handed out in turn, so that passengers end up at different depths. There must be at least one.
    Ref<Transform> GetAvailableDraggingPlane();
    void ReturnDraggingPlane(Ref<Transform> plane) { draggingPlanesAvailable.push_back(plane); }
    std::vector<Ref<Human>> GetAllHumansNearby() const;

    bool IsNearPlatform = false;

private:
    void OnStarted() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;
    void TellHumans(Ref<PlatformDraggingPeopleManager> manager) const;

    Ref<JourneyController> journeyController;
    std::vector<Ref<Transform>> draggingPlanesInPlatform;
    Ref<PlatformPeopleRespawner> platformPeopleRespawner;  ///< Optional.
    std::vector<Ref<Transform>> draggingPlanesAvailable;
};

class PlatformDraggingPeopleManagerInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<PlatformDraggingPeopleManager>(GetComponent<PlatformDraggingPeopleManager>());
    }
};
