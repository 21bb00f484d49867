/*
 * Waits out a set time, then clears the sleeping and dancing flags of the journey's engine and
 * triggers its excited animation.
 */
#include "world/encounters/HiFriendOsgrin.h"

#include "core/utils/Utils.h"
#include "engine/animation/Animator.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

namespace Cindergrove::Scripts::Interactions {

void HiFriendOsgrin::Describe(TypeBuilder<HiFriendOsgrin>& type) {
    type.Inject(&HiFriendOsgrin::journeyController);
    type.Field("timeToWait", &HiFriendOsgrin::timeToWait);
    type.Operation("Greet", &HiFriendOsgrin::Greet);
}

void HiFriendOsgrin::OnStarted() {
    // Zero or less greets within OnStarted itself, so the journey's engine and its animator must
    // be there by then.
    if (timeToWait <= 0) return Greet();
    StartRoutine(Utils::DoAfter(timeToWait, [this] { Greet(); }));
}

void HiFriendOsgrin::Greet() {
    const Ref<Animator> animator = journeyController->GetTrainCharacter()->GetAnimator();
    animator->SetBool(IsSleeping, false);
    animator->SetBool(Dancing, false);
    animator->SetTrigger(Excited);
}

}  // namespace Cindergrove::Scripts::Interactions
