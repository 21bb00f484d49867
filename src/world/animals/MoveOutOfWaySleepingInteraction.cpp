/*
 * Gets a dozing animal off the line and then lets the train go. `WalkOff` only starts the
 * movement; whatever depends on the line being clear waits for `HandleWalkFinished`, which the
 * tween calls on completion. `walkedOff` is set once and never cleared here, so there is a single
 * walk and a single release.
 */
#include "world/animals/MoveOutOfWaySleepingInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "trains/stops/TrainStopCollider.h"
#include "world/animals/AnimalNames.h"
#include "world/interactions/SleeperInteraction.h"

using namespace AnimalNames;

void MoveOutOfWaySleepingInteraction::Describe(TypeBuilder<MoveOutOfWaySleepingInteraction>& type) {
    using Self = MoveOutOfWaySleepingInteraction;
    type.Base<InteractionBase>();
    type.Field("animator", &Self::animator);
    type.Field("sleeperInteraction", &Self::sleeperInteraction);
    type.Field("targetLocation", &Self::targetLocation);
    type.Field("trainStopCollider", &Self::trainStopCollider);
    type.Field("cameraZoomoutArea", &Self::cameraZoomoutArea);
    type.Property("walkedOff", &Self::walkedOff);
}

void MoveOutOfWaySleepingInteraction::OnStarted() {
    // The evening and a sleeper are both needed for the sleeping pose at the start. The end of the
    // walk sets that pose whatever the hour.
    if (IsEvening() && sleeperInteraction) animator->SetBool(IsSleeping, true);
}

// `WalkOff` sets the flag at once, so a second trigger during the two-second walk makes the animal
// moo instead of starting another tween.
void MoveOutOfWaySleepingInteraction::Trigger() { walkedOff ? Moo() : WalkOff(); }

void MoveOutOfWaySleepingInteraction::WalkOff() {
    walkedOff = true;
    // Cleared whether or not it was set at the start, so the walk does not compete with the
    // sleeping pose.
    animator->SetBool(IsSleeping, false);
    Audio::Get().PlayAt(WalkingLoop, GetTransform());
    animator->SetBool(IsWalking, true);
    Transform& body = animator->GetTransform();
    // Kept from before the turn towards the target, so that the animal can lie down at its old
    // angle.
    restingRotation = body.Rotation();
    body.LookAt(targetLocation->Position());
    Tweens::Move(GetTransform(), targetLocation->Position(), WalkSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &MoveOutOfWaySleepingInteraction::HandleWalkFinished});
}

void MoveOutOfWaySleepingInteraction::HandleWalkFinished() {
    animator->SetBool(IsWalking, false);
    // A moo begun during the walk plays at this same transform and is cut off here too.
    Audio::Get().StopAllAt(GetTransform());
    Log::Info("Walk finished being triggered");
    // The stop is optional. When there is one, the train is held for the whole walk, since this is
    // the only place that releases it.
    if (trainStopCollider) trainStopCollider->AllowTrainToMove();
    animator->SetBool(IsSleeping, true);
    animator->GetTransform().SetRotation(restingRotation);
    if (sleeperInteraction) sleeperInteraction->TriggerEnableParticles();
    if (cameraZoomoutArea) cameraZoomoutArea->SetActive(false);
    // Raised last, so listeners find the train released, the animal lying down and the zoom-out
    // area switched off.
    finished.Trigger();
}

void MoveOutOfWaySleepingInteraction::Moo() {
    // Qualified because the member function `Moo` hides the trigger of the same name.
    animator->SetTrigger(AnimalNames::Moo);
    Audio::Get().PlayAt(Random::Value() <= 0.5f ? FirstMoo : SecondMoo, GetTransform());
}
