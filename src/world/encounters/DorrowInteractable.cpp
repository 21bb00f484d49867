/*
 * Turns taps into a jump with a delayed splash or, once enough have been counted, a dizzy spell.
 * The lock after a tap and the reset of the count both run on timers, so Tap itself returns at
 * once.
 */
#include "world/encounters/DorrowInteractable.h"

#include "core/utils/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "input/touch/InteractiveObject.h"

namespace Cindergrove::Scripts::Interactions {

void DorrowInteractable::Describe(TypeBuilder<DorrowInteractable>& type) {
    using Self = DorrowInteractable;
    type.Field("animator", &Self::animator);
    type.Field("interactiveObject", &Self::interactiveObject);
    type.Field("tapsNeededOfDizziness", &Self::tapsNeededOfDizziness);
    type.Field("splashParticles", &Self::splashParticles);
    type.Property("numberOfTaps", &Self::numberOfTaps);
    type.Property("canTap", &Self::canTap);
    type.Operation("Tap", &Self::Tap);
    type.Operation("SplashParticles", &Self::SplashParticles);
}

void DorrowInteractable::OnCreated() {
    if (interactiveObject) interactiveObject->Tapped().AddListener({this, &DorrowInteractable::Tap});
}

// The timed calls are never cancelled: a reset after a dizzy spell lands even if taps came in between.
void DorrowInteractable::Tap() {
    if (!canTap) return;
    // A tap inside the 2 s lock is dropped without being counted.
    canTap = false;
    StartRoutine(Utils::DoAfter(TapLockSeconds, [this] { canTap = true; }));
    // With the default of 3, the first two taps jump and the third is dizzy. The count clears 4 s
    // later, so a tap 2.5 s after the third counts as the fourth and is dizzy again.
    if (++numberOfTaps >= tapsNeededOfDizziness) {
        animator->SetTrigger(DizzyDorrow);
        StartRoutine(Utils::DoAfter(DizzySeconds, [this] { numberOfTaps = 0; }));
    } else {
        animator->SetTrigger(JumpDorrow);
        StartRoutine(Utils::DoAfter(SplashDelay, [this] { SplashParticles(); }));
    }
}

void DorrowInteractable::SplashParticles() {
    for (const Ref<ParticleSystem>& system : splashParticles) {
        if (!system) continue;
        // Removes particles left from an earlier splash, so that each one starts afresh.
        system->Clear();
        system->Play();
    }
}

}  // namespace Cindergrove::Scripts::Interactions
