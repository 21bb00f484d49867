/*
 * Answers a tap on a field animal with either a walk to its helper or a call, picked at random
 * until the walks are used up. `walkAmount` counts the walks and is never reset here. The
 * subclasses supply only the animator trigger of the call.
 */
#include "world/animals/FieldAnimal.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "world/animals/AnimalNames.h"
#include "world/interactions/SleeperInteraction.h"

using namespace AnimalNames;

void FieldAnimal::Describe(TypeBuilder<FieldAnimal>& type) {
    type.Field("animator", &FieldAnimal::animator);
    type.Field("helper", &FieldAnimal::helper);
    type.Field("sleeperInteraction", &FieldAnimal::sleeperInteraction);
    type.Property("walkAmount", &FieldAnimal::walkAmount);
    type.Operation("OnTap", &FieldAnimal::OnTap);
}

// Worked out afresh for each tap, so the answer follows the time of day. An animal without a
// sleeper stays awake in the evening.
bool FieldAnimal::IsAsleep() const { return IsEvening() && sleeperInteraction; }

void FieldAnimal::OnStarted() {
    if (IsAsleep()) animator->SetBool(IsSleeping, true);
}

void FieldAnimal::OnTap() {
    if (IsAsleep()) return;
    // `walkAmount` is tested before it is raised: at 3 a fourth walk is still possible, and at 4
    // each further tap makes the animal call.
    if (Random::Value() <= WalkChance && walkAmount < MostWalks) {
        Walk();
    } else {
        Speak();
    }
}

void FieldAnimal::Walk() {
    ++walkAmount;
    Audio::Get().PlayAt(WalkingLoop, GetTransform());
    animator->SetBool(IsWalking, true);
    Tweens::Move(GetTransform(), helper->Position(), WalkSeconds).OnComplete({this, &FieldAnimal::HandleWalkFinished});
}

void FieldAnimal::HandleWalkFinished() {
    animator->SetBool(IsWalking, false);
    // Stops everything at this transform, so a call made during the walk is cut off along with the
    // walking loop.
    Audio::Get().StopAllAt(GetTransform());
}

void FieldAnimal::Speak() {
    animator->SetTrigger(SpeakTrigger());
    Audio::Get().PlayAt(Random::Value() <= 0.5f ? FirstMoo : SecondMoo, GetTransform());
}

AnimatorId InteractableCow::SpeakTrigger() const { return Moo; }

// Qualified because plain `Speak` would find the inherited member function before the trigger.
AnimatorId InteractableDeer::SpeakTrigger() const { return AnimalNames::Speak; }
