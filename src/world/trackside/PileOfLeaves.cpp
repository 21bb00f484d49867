/*
 * Runs a heap of leaves that bursts when an engine stays in contact with it and is restored after
 * a delay. Contact callbacks keep isStillAtCollider up to date and start a short wait, after which
 * the heap bursts if the engine is still there. isShowingLeaves tells a full heap from a burst
 * one: BurstAnimation clears it and starts the timer, and ResetAnimation sets it again.
 */
#include "world/trackside/PileOfLeaves.h"

#include "core/utils/ParticleSystemUtility.h"
#include "core/utils/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "trains/character/TrainCharacter.h"
#include "world/trackside/ItemSpawnerController.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

constexpr float FastEnoughToScatter = 9;
// Below the threshold of 9, so a burst from contact takes the lighter particles.
constexpr float PushedThroughSpeed = 4;
constexpr float PushSeconds = 0.5f;

}  // namespace

void PileOfLeaves::Describe(TypeBuilder<PileOfLeaves>& type) {
    type.Field("particles", &PileOfLeaves::particles);
    type.Field("animator", &PileOfLeaves::animator);
    type.Field("timeToResetLeaves", &PileOfLeaves::timeToResetLeaves);
    type.Field("isDressUp", &PileOfLeaves::isDressUp);
    type.Property("isStillAtCollider", &PileOfLeaves::isStillAtCollider);
    type.Property("isShowingLeaves", &PileOfLeaves::isShowingLeaves);
    type.Operation("PlayLeavesAnimation", &PileOfLeaves::PlayLeavesAnimation);
    type.Operation("PlayLowVelocityParticles", &PileOfLeaves::PlayLowVelocityParticles);
    type.Operation("PlayHighVelocityParticles", &PileOfLeaves::PlayHighVelocityParticles);
    type.Operation("BurstAnimation", &PileOfLeaves::BurstAnimation);
    type.Operation("ResetAnimation", &PileOfLeaves::ResetAnimation);
}

bool PileOfLeaves::IsEngine(const Contact& contact) {
    // The TrainCharacter must sit on the touching object itself, while the spawner in
    // OnContactBegin is looked for among its children too.
    return static_cast<bool>(contact.GetObject().GetComponent<TrainCharacter>());
}

void PileOfLeaves::OnContactBegin(const Contact& contact) {
    if (!IsEngine(contact)) return;
    // A heap that has burst and not yet been restored dresses nobody.
    if (isDressUp && isShowingLeaves) {
        if (const auto spawner = contact.GetObject().GetComponentInChildren<ItemSpawnerController>())
            spawner->TryInitializeItems();
    }
    isStillAtCollider = true;
}

void PileOfLeaves::OnContactStay(const Contact& contact) {
    // Each stay callback starts its own wait, so several overlap. The first to finish bursts the
    // heap and clears isShowingLeaves, and the rest then do nothing.
    if (IsEngine(contact)) StartRoutine(BurstWhileStillThere());
}

void PileOfLeaves::OnContactEnd(const Contact& contact) {
    if (IsEngine(contact)) isStillAtCollider = false;
}

TimedRoutine PileOfLeaves::BurstWhileStillThere() {
    if (isShowingLeaves) co_await Seconds(PushSeconds);
    // Both flags are read again after the wait: the engine may have left, or another routine may
    // have burst the heap meanwhile.
    if (isShowingLeaves && isStillAtCollider) PlayLeavesAnimation(PushedThroughSpeed);
}

void PileOfLeaves::PlayLeavesAnimation(float trainSpeed) {
    if (!isShowingLeaves) return;
    isShowingLeaves = false;
    // A speed of exactly 9 already gives the strong burst; 8.9 gives the light one.
    if (trainSpeed >= FastEnoughToScatter) {
        ParticleSystemUtility::SetAndPlayParticles(*particles, 4, 6, 160, 400);
    } else {
        ParticleSystemUtility::SetAndPlayParticles(*particles, 1, 2, 40, 60);
    }
    BurstAnimation();
}

void PileOfLeaves::PlayLowVelocityParticles() {
    // Unlike PlayLeavesAnimation, this and the high-velocity variant do not ask whether the leaves
    // are showing, so they play on a burst heap as well.
    ParticleSystemUtility::SetAndPlayParticles(*particles, 1, 2, 40, 60);
    BurstAnimation();
}

void PileOfLeaves::PlayHighVelocityParticles() {
    ParticleSystemUtility::SetAndPlayParticles(*particles, 4, 6, 160, 400);
    BurstAnimation();
}

void PileOfLeaves::BurstAnimation() {
    animator->SetTrigger(burstTrigger);
    // Repeated here because the burst can also be started without going through
    // PlayLeavesAnimation.
    isShowingLeaves = false;
    StartRoutine(Quobbin::Utils::DoAfter(timeToResetLeaves, [this] { ResetAnimation(); }));
}

void PileOfLeaves::ResetAnimation() {
    animator->SetTrigger(resetLeaves);
    isShowingLeaves = true;
}

}  // namespace Cindergrove::Scripts::Interactions
