/*
 * Runs a chicken's idle behaviour and its answer to a trigger as tween sequences on one transform,
 * the animator's. The idle routine plays a sequence, waits for the length it reports and then
 * plays another. A trigger kills the sequence in progress and raises `isWalking`, which turns away
 * further triggers and holds back new idle sequences until the last step of the reaction lowers
 * it.
 */
#include "world/animals/ChickenOnTrackInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace Cindergrove {

namespace {
constexpr AnimatorId Flapping = "Flapping";
constexpr AnimatorId Pecking = "Pecking";
constexpr AnimatorId Walk = "Walk";
constexpr AnimatorId IdleStanding = "Idle_Standing";
}  // namespace

void ChickenOnTrackInteraction::Describe(TypeBuilder<ChickenOnTrackInteraction>& type) {
    using Self = ChickenOnTrackInteraction;
    type.Base<InteractionBase>();
    type.Field("animator", &Self::animator);
    type.Field("targetLocation", &Self::targetLocation);
    type.Property("isWalking", &Self::isWalking);
    type.Property("isFlapping", &Self::isFlapping);
    type.Property("walkedOffTheTrack", &Self::walkedOffTheTrack);
}

void ChickenOnTrackInteraction::OnStarted() {
    // Set before the routine starts, because the idle sequences are built on this transform.
    chickenTransform = animator->GetTransform();
    StartRoutine(Idle());
}

TimedRoutine ChickenOnTrackInteraction::Idle() {
    for (;;) {
        if (isWalking || isFlapping) {
            // The loop polls the flags; nothing wakes it when they are cleared.
            co_await Seconds(BusySeconds);
        } else {
            co_await Seconds(PlayIdleSequence());
        }
    }
}

float ChickenOnTrackInteraction::PlayIdleSequence() {
    // Clears what may be left of the previous sequence, so that two never drive the transform
    // together.
    Tweens::Kill(*chickenTransform);
    const TweenSequence idle = Fire(Tweens::Sequence(*chickenTransform), IdleStanding).AppendInterval(StandSeconds);
    // Must match the intervals appended below, since `Idle` waits for this long: 3 + 2 = 5
    // seconds, or 5.5 with a look around.
    float seconds = StandSeconds + PeckSeconds;
    if (Random::Value() < LookAroundChance) {
        const Quat heading = FromEuler({0, Random::Range(0.f, 360.f), 0});
        // The result is dropped, so this relies on steps appended through the returned sequence
        // landing in `idle` as well.
        Fire(idle, Walk).Append(Tweens::Rotate(*chickenTransform, heading, LookAroundSeconds));
        seconds += LookAroundSeconds;
    }
    Fire(idle, Pecking).AppendInterval(PeckSeconds);
    return seconds;
}

void ChickenOnTrackInteraction::Trigger() {
    if (isWalking) return;
    isWalking = true;
    // Without this, triggers still queued in the idle sequence, such as the pecking, would fire in
    // the middle of the walk.
    Tweens::Kill(*chickenTransform);
    const TweenSequence walk = Fire(Tweens::Sequence(*chickenTransform), Flapping).AppendInterval(FlapSeconds);
    if (!walkedOffTheTrack) {
        // The turn is joined to the move, so it adds no time: the first reaction lasts 1.383 + 3 =
        // 4.383 seconds, a later one 1.383.
        AppendWalkTo(Fire(walk, Walk), *chickenTransform, targetLocation->Position(), TurnToWalkSeconds, WalkSeconds)
            .AppendCallback({this, [this] { walkedOffTheTrack = true; }});
    }
    // Appended whether or not there was a walk, so `isWalking` is cleared on both paths.
    Fire(walk, IdleStanding).AppendCallback({this, [this] { isWalking = false; }});
}

// `isWalking` holds the flapping back, and `isFlapping` in turn keeps `Idle` from starting a
// sequence over it.
TimedRoutine ChickenOnTrackInteraction::CallToAction() {
    return CallForAttention(animator, &isWalking, &isFlapping, Flapping, FlapSeconds, IdleStanding);
}

}  // namespace Cindergrove
