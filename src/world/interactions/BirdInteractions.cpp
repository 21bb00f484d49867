/*
 * Sends touched creatures off by a tween to a spot beside their parent, and lets one touched bird
 * take its whole flock along. The flock listens to each bird's started event and answers by
 * triggering all the birds in turn, so the same event comes back to it during the round. A dozing
 * bird raises no event, so touching it does not stir the flock.
 */
#include "world/interactions/BirdInteractions.h"

#include "core/context/GameContext.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "world/interactions/SleeperInteraction.h"

void FlyAwayObjectInteraction::Describe(TypeBuilder<FlyAwayObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("AwayPosition", &FlyAwayObjectInteraction::AwayPosition);
    type.Field("flyAwayDuration", &FlyAwayObjectInteraction::flyAwayDuration);
    type.Field("flyingObjectAnimator", &FlyAwayObjectInteraction::flyingObjectAnimator);
    type.Field("sleeperInteraction", &FlyAwayObjectInteraction::sleeperInteraction);
    type.Field("snoringSoundSFX", &FlyAwayObjectInteraction::snoringSoundSFX);
    type.Field("yawningSoundSFX", &FlyAwayObjectInteraction::yawningSoundSFX);
}

// Without a sleeper a bird is awake at any hour. The hour is asked for at each call, not kept from
// the start.
bool FlyAwayObjectInteraction::IsAsleep() const { return sleeperInteraction && SleeperInteraction::IsEvening(); }

void FlyAwayObjectInteraction::OnStarted() {
    if (!IsAsleep()) return;
    Audio::Get().PlayAt(snoringSoundSFX, GetTransform());
    flyingObjectAnimator->SetTrigger("isSleeping");
}

void FlyAwayObjectInteraction::Trigger() {
    if (IsAsleep()) {
        sleeperInteraction->TriggerDisableParticles();
        Audio::Get().PlayAt(yawningSoundSFX, GetTransform());
        return;
    }
    FlyAway();
}

void FlyAwayObjectInteraction::FlyAway() {
    Log::Info("fly away interaction being triggered");
    started.Trigger();
    flight.Kill();
    flight = Tweens::MoveLocal(GetTransform(), AwayPosition, flyAwayDuration)
                 .OnComplete({this, &FlyAwayObjectInteraction::HandleFlownAway});
    flyingObjectAnimator->Play("OnTouch");
}

void FlyAwayObjectInteraction::HandleFlownAway() {
    // Switched off before finished fires, so listeners find the bird already gone.
    GetObject().SetActive(false);
    finished.Trigger();
}

void TemporaryBirdManager::Describe(TypeBuilder<TemporaryBirdManager>& type) {
    type.Field("birdsList", &TemporaryBirdManager::birdsList);
    type.Property("processing", &TemporaryBirdManager::processing);
}

// The checked access throws when the flock has fewer than three birds.
Ref<Transform> TemporaryBirdManager::SoundPlace() const { return birdsList.at(SoundBird)->GetTransform(); }

void TemporaryBirdManager::OnStarted() {
    if (GameContext::DayTime.Period() == TimePeriod::Morning) Audio::Get().PlayAt(SongSound, SoundPlace());
    for (const Ref<FlyAwayObjectInteraction>& bird : birdsList)
        bird->Started().AddListener({this, &TemporaryBirdManager::HandleBirdStarted});
}

void TemporaryBirdManager::HandleBirdStarted() {
    // The round triggers the touched bird again as well, and each flight raises started once more.
    // Without this flag every one of those would begin another round.
    if (std::exchange(processing, true)) return;
    Audio::Get().Stop(SongSound);
    Audio::Get().PlayAt(FlyAwaySound, SoundPlace());
    StartRoutine(FlyAwayOneByOne());
}

TimedRoutine TemporaryBirdManager::FlyAwayOneByOne() {
    Log::Info("at least one bird started to fly away");
    for (const Ref<FlyAwayObjectInteraction>& bird : birdsList) {
        bird->Trigger();
        // The short random waits keep the birds from leaving in step: the third sets off after two
        // of them, 0.02 to 0.1 s in total.
        co_await Seconds(Random::Range(0.01f, 0.05f));
    }
}
