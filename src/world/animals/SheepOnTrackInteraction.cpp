/*
 * Plays a sheep's way off the line, and its later bleats, as tween sequences on the animator's
 * transform. The grazing routine is not started with the component but by `HandleWalkedOff`, so
 * the sheep does not graze while it is still on the line. `isWalking` is raised for both
 * reactions, not just for the walk; it turns away triggers and makes the grazing loop wait.
 */
#include "world/animals/SheepOnTrackInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"

namespace Cindergrove {

namespace {
constexpr AnimatorId Walk = "Walk";
constexpr AnimatorId Shake = "Shake";
constexpr AnimatorId Speak = "Speak";
constexpr AnimatorId Graze = "Graze";
constexpr AnimatorId StandUp = "StandUp";
constexpr AnimatorId IdleStanding = "Idle_Standing";
}  // namespace

void SheepOnTrackInteraction::Describe(TypeBuilder<SheepOnTrackInteraction>& type) {
    using Self = SheepOnTrackInteraction;
    type.Base<InteractionBase>();
    type.Field("animator", &Self::animator);
    type.Field("targetLocation", &Self::targetLocation);
    type.Property("isWalking", &Self::isWalking);
    type.Property("isShaking", &Self::isShaking);
    type.Property("walkedOffTheTrack", &Self::walkedOffTheTrack);
}

Ref<Transform> SheepOnTrackInteraction::GetAnimatorTransform() const { return animator->GetTransform(); }

void SheepOnTrackInteraction::Trigger() {
    if (isWalking) return;
    walkedOffTheTrack ? TapReaction() : WalkOff();
}

void SheepOnTrackInteraction::WalkOff() {
    isWalking = true;
    Tweens::Kill(*sheepTransform);
    // The steps run one after another, with the first turn inside the walk: 0.75 standing up, 1
    // shaking, 2 walking and 0.5 turning to graze, so 4.25 seconds pass before triggers count
    // again.
    const TweenSequence walk = Fire(Tweens::Sequence(*sheepTransform), StandUp).AppendInterval(StandUpSeconds);
    Fire(walk, Shake).AppendInterval(ShakeSeconds);
    // The direction is taken now, while the sheep still lies in its place. That holds for the walk
    // because neither step before it moves the sheep.
    AppendWalkTo(Fire(walk, Walk), *sheepTransform, targetLocation->Position(), TurnToWalkSeconds, WalkSeconds)
        .Append(Tweens::Rotate(*sheepTransform, FromEuler(GrazingAngles), TurnToGrazeSeconds));
    Fire(walk, IdleStanding).AppendCallback({this, &SheepOnTrackInteraction::HandleWalkedOff});
}

void SheepOnTrackInteraction::HandleWalkedOff() {
    walkedOffTheTrack = true;
    isWalking = false;
    // Runs once: with `walkedOffTheTrack` set, later triggers go to `TapReaction`, so a second
    // grazing loop is never started from here.
    StartRoutine(Idle());
}

void SheepOnTrackInteraction::TapReaction() {
    // Stands for being busy here, as the sheep stays where it is. It lasts for the bleat and the
    // shake, 1.5 + 1 = 2.5 seconds.
    isWalking = true;
    const TweenSequence bleat = Fire(Tweens::Sequence(*sheepTransform), Speak).AppendInterval(SpeakSeconds);
    Fire(bleat, Shake).AppendInterval(ShakeSeconds);
    Fire(bleat, IdleStanding).AppendCallback({this, [this] { isWalking = false; }});
}

TimedRoutine SheepOnTrackInteraction::Idle() {
    for (;;) {
        if (isWalking || isShaking) {
            co_await Seconds(BusySeconds);
            // Goes back to test the flags again, as another trigger may have come during the wait.
            continue;
        }
        Fire(Tweens::Sequence(*sheepTransform), Graze).AppendInterval(GrazeSeconds);
        // As long as the interval in the sequence, so that one bout of grazing is over before the
        // next is built.
        co_await Seconds(GrazeSeconds);
    }
}

// `isShaking` is raised for the length of the shake, which keeps `Idle` from starting to graze
// over it.
TimedRoutine SheepOnTrackInteraction::CallToAction() {
    return CallForAttention(animator, &isWalking, &isShaking, Shake, ShakeSeconds, IdleStanding);
}

}  // namespace Cindergrove
