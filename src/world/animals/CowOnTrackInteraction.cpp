/*
 * Moves a cow between sleeping and walking by changing three things together: the animator's
 * flags, the looping sounds and the sleeper's particles. `WalkOff` swaps the sleeping set for the
 * walking one and starts a tween, whose completion calls `HandleWalkFinished` to swap them back.
 * `isWalking` shuts out triggers in between, and `walkedOff` decides whether a trigger walks or
 * moos.
 */
#include "world/animals/CowOnTrackInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "world/animals/AnimalNames.h"
#include "world/interactions/SleeperInteraction.h"

namespace Cindergrove {

void CowOnTrackInteraction::Describe(TypeBuilder<CowOnTrackInteraction>& type) {
    using Self = CowOnTrackInteraction;
    type.Base<InteractionBase>();
    type.Field("animator", &Self::animator);
    type.Field("sleeperInteraction", &Self::sleeperInteraction);
    type.Field("targetLocation", &Self::targetLocation);
    type.Property("isWalking", &Self::isWalking);
    type.Property("walkedOff", &Self::walkedOff);
}

void CowOnTrackInteraction::OnStarted() { LieDown(); }

void CowOnTrackInteraction::LieDown() {
    animator->SetBool(AnimalNames::IsSleeping, true);
    SetParticles(true);
    // Sounds are tied to the component's transform, so the calls that stop them have to name that
    // one and not the animator's.
    Audio::Get().PlayAt(SnoringLoop, GetTransform());
}

void CowOnTrackInteraction::SetParticles(bool on) {
    // The sleeper is optional; a cow without one simply shows no particles.
    if (!sleeperInteraction) return;
    on ? sleeperInteraction->TriggerEnableParticles() : sleeperInteraction->TriggerDisableParticles();
}

void CowOnTrackInteraction::Trigger() {
    if (isWalking) return;
    walkedOff ? Moo() : WalkOff();
}

void CowOnTrackInteraction::WalkOff() {
    // `walkedOff` is set at the start of the walk, not at its end. `isWalking` covers the gap, so
    // a trigger during the walk does nothing instead of mooing.
    isWalking = walkedOff = true;
    SetParticles(false);
    animator->SetBool(AnimalNames::IsSleeping, false);
    Audio::Get().StopAt(SnoringLoop, GetTransform());
    animator->SetBool(AnimalNames::IsWalking, true);
    Audio::Get().PlayAt(WalkingLoop, GetTransform());
    Audio::Get().PlayAt(MooSound, GetTransform());
    Transform& body = animator->GetTransform();
    // Saved before `LookAt` overwrites it; the end of the walk puts it back, so the cow lies down
    // facing as it did before.
    restingRotation = body.Rotation();
    body.LookAt(targetLocation->Position());
    // The move is on the component's transform, while the turn above is on the animator's.
    Tweens::Move(GetTransform(), targetLocation->Position(), WalkSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &CowOnTrackInteraction::HandleWalkFinished});
}

void CowOnTrackInteraction::HandleWalkFinished() {
    animator->SetBool(AnimalNames::IsWalking, false);
    // Ends the walking loop and a moo that is still sounding. It has to come before the snoring
    // starts, which plays at the same transform and would be silenced too.
    Audio::Get().StopAllAt(GetTransform());
    Log::Info("Walk finished being triggered");
    animator->SetBool(AnimalNames::IsSleeping, true);
    Audio::Get().PlayAt(SnoringLoop, GetTransform());
    animator->GetTransform().SetRotation(restingRotation);
    SetParticles(true);
    // Raised while `isWalking` is still set, so a listener that triggers the cow directly from
    // this event is turned away.
    finished.Trigger();
    isWalking = false;
}

void CowOnTrackInteraction::Moo() {
    SetParticles(false);
    animator->SetTrigger(AnimalNames::Moo);
    Audio::Get().PlayAt(MooSound, GetTransform());
    Tweens::Sequence(*this).AppendCallback({this, [this] { SetParticles(true); }});
}

}  // namespace Cindergrove
