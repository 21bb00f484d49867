/*
 * Tells passengers, both aboard and on the platform, when the train enters or leaves the
 * platform's zone, by giving them this manager or taking it away. In between, it hands out the
 * planes over which they are dragged, from a shuffled list made at the start.
 */
#include "world/platforms/PlatformDraggingPeopleManager.h"

#include "core/utils/ListExtensions.h"
#include "engine/physics/Collider.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

void PlatformDraggingPeopleManager::Describe(TypeBuilder<PlatformDraggingPeopleManager>& type) {
    using Self = PlatformDraggingPeopleManager;
    type.Inject(&Self::journeyController);
    type.Field("draggingPlanesInPlatform", &Self::draggingPlanesInPlatform);
    type.Field("platformPeopleRespawner", &Self::platformPeopleRespawner);
    type.Property("IsNearPlatform", &Self::IsNearPlatform);
}

void PlatformDraggingPeopleManager::OnStarted() {
    // Shuffles a working copy, so the configured list keeps its order.
    draggingPlanesAvailable = draggingPlanesInPlatform;
    CoreExtensions::Shuffle(draggingPlanesAvailable);
}

Ref<Transform> PlatformDraggingPeopleManager::GetAvailableDraggingPlane() {
    return Utils::TakeInTurn(draggingPlanesAvailable);
}

std::vector<Ref<Human>> PlatformDraggingPeopleManager::GetAllHumansNearby() const {
    return HumansAboardAndWaiting(*journeyController, platformPeopleRespawner);
}

void PlatformDraggingPeopleManager::OnZoneEnter(Collider& other) {
    if (!other.GetComponent<TrainCharacter>()) return;
    IsNearPlatform = true;
    TellHumans(this);
}

void PlatformDraggingPeopleManager::OnZoneExit(Collider& other) {
    if (!other.GetComponent<TrainCharacter>()) return;
    IsNearPlatform = false;
    // Planes are given back while the passengers still have this manager; TellHumans(nullptr) then
    // takes it from them.
    for (const Ref<Human>& human : journeyController->GetHumansAttached()) {
        if (human) human->ReturnDraggingPlane();
    }
    TellHumans(nullptr);
}

void PlatformDraggingPeopleManager::TellHumans(Ref<PlatformDraggingPeopleManager> manager) const {
    // The list is gathered anew for each call, so it follows who is aboard now. A platform
    // passenger riding in a cart is in it twice and is simply told the same thing twice.
    for (const Ref<Human>& human : GetAllHumansNearby()) {
        if (human) human->SetHumanNearPlatformManager(manager);
    }
}
