/*
 * Seats a passenger picked at random in a cart, and has that passenger jump to the platform once,
 * a short delay after the train enters the zone. SetFirstHumanInCart has to run before the jump is
 * due, or there is nobody to jump.
 */
#include "world/platforms/HumanInteractionTutorial.h"

#include "core/utils/ListExtensions.h"
#include "core/utils/Utils.h"
#include "engine/physics/Collider.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

void HumanInteractionTutorial::Describe(TypeBuilder<HumanInteractionTutorial>& type) {
    type.Inject(&HumanInteractionTutorial::journeyController);
    type.Field("humansThatCanRespawn", &HumanInteractionTutorial::humansThatCanRespawn);
    type.Property("humanRespawned", &HumanInteractionTutorial::humanRespawned);
    type.Property("hasJumpedOff", &HumanInteractionTutorial::hasJumpedOff);
}

void HumanInteractionTutorial::SetFirstHumanInCart() {
    // With no templates nobody is seated, since front() needs at least one entry.
    if (humansThatCanRespawn.empty()) return;
    humanRespawned = Instantiate<Human>(CoreExtensions::Shuffle(humansThatCanRespawn).front());
    journeyController->AttachHumanToCartAttachPoint(humanRespawned);
}

void HumanInteractionTutorial::OnZoneEnter(Collider& other) {
    if (other.GetComponent<TrainCharacter>()) StartRoutine(Utils::DoAfter(1, [this] { JumpOffCart(); }));
}

void HumanInteractionTutorial::JumpOffCart() {
    // The passenger is tested first, so a call made before anybody is seated does not use up the
    // single jump.
    if (humanRespawned && !std::exchange(hasJumpedOff, true)) humanRespawned->JumpToPlatform();
}
