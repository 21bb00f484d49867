/*
 * Creates the platform's passengers at the start and then seats a random number of them on the
 * benches. All of them have to exist before the seating, which picks from those already made.
 */
#include "world/platforms/PlatformPeopleRespawner.h"

#include "core/utils/ListExtensions.h"
#include "trains/journey/JourneyController.h"

using CoreExtensions::Shuffle;

void PlatformPeopleRespawner::Describe(TypeBuilder<PlatformPeopleRespawner>& type) {
    type.Field("humansTemplates", &PlatformPeopleRespawner::humansTemplates);
    type.Field("respawns", &PlatformPeopleRespawner::respawns);
    type.Field("benchAttachPoints", &PlatformPeopleRespawner::benchAttachPoints);
    type.Field("peopleAmount", &PlatformPeopleRespawner::peopleAmount);
    type.Property("PeopleAtPlatform", &PlatformPeopleRespawner::peopleAtPlatform);
}

void PlatformPeopleRespawner::OnStarted() {
    // Shuffled once here, so that taking templates and places in turn gives a different mix each
    // time.
    Shuffle(humansTemplates);
    Shuffle(respawns);
    for (int i = 0; i < peopleAmount; ++i) AddPerson();
    // The index is below the number of seats, so with 4 seats between 0 and 3 passengers are sent
    // to sit.
    for (std::size_t toSeat = Random::Index(benchAttachPoints.size()); toSeat > 0; --toSeat) SeatSomebody();
}

void PlatformPeopleRespawner::AddPerson() {
    const Ref<Transform> place = Utils::TakeInTurn(respawns);
    const Ref<Human> person =
        Instantiate<Human>(Utils::TakeInTurn(humansTemplates), place->Position(), place->Rotation());
    peopleAtPlatform.push_back(person);
    person->AddAttachPoints(benchAttachPoints);
}

void PlatformPeopleRespawner::SeatSomebody() {
    // The first one not attached in a shuffled list is a random standing passenger. The shuffle
    // reorders the member itself, so the order of PeopleAtPlatform means nothing. With nobody left
    // standing the result is null and no one is seated.
    const Ref<Human> person = Utils::FirstOrNull(Shuffle(peopleAtPlatform), std::not_fn(&Human::IsAttached));
    const Ref<AttachPoint> seat = Utils::FirstOrNull(Shuffle(benchAttachPoints), &AttachPoint::IsAvailable);
    if (person) person->AttachToPoint(seat);
}

std::vector<Ref<Human>> HumansAboardAndWaiting(const JourneyController& journey,
                                               Ref<PlatformPeopleRespawner> platform) {
    std::vector<Ref<Human>> humans = journey.GetHumansAttached();
    // Appends to a local copy, and does not remove duplicates: a platform passenger now in a cart
    // appears twice.
    if (platform) std::ranges::copy(platform->PeopleAtPlatform(), std::back_inserter(humans));
    return humans;
}
