#pragma once

#include "engine/scene/loading/ObjectTemplate.h"
#include "world/passengers/Human.h"

/// Fills a platform with passengers, and sits some of them down. A place on the benches always stays free.
class PlatformPeopleRespawner : public SceneComponent {
public:
    static void Describe(TypeBuilder<PlatformPeopleRespawner>& type);

    /// All whom it made, wherever they are now.
    const std::vector<Ref<Human>>& PeopleAtPlatform() const { return peopleAtPlatform; }

private:
    void OnStarted() override;
    void AddPerson();
    void SeatSomebody();

    std::vector<AssetRef<ObjectTemplate>> humansTemplates;
    std::vector<Ref<Transform>> respawns;
    std::vector<Ref<AttachPoint>> benchAttachPoints;
    int peopleAmount = 0;
    std::vector<Ref<Human>> peopleAtPlatform;
};

/// Those in the carts, and then the platform's people, if there is a platform. A seat that is only reserved gives null.
std::vector<Ref<Human>> HumansAboardAndWaiting(const JourneyController& journey, Ref<PlatformPeopleRespawner> platform);
