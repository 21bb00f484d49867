/*
 * Lets a lantern go once: it raises started, plays its sound, sets the flicker and hands the
 * movement to a tween, whose end raises finished. One kind drifts by an offset in its parent's
 * frame, the other follows waypoints in world space. The flicker is never switched off here.
 */
#include "world/interactions/LanternInteractions.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr std::string_view Flickering = "isFlickering";

}  // namespace

void LanternInteraction::Describe(TypeBuilder<LanternInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("flyAwayDuration", &LanternInteraction::flyAwayDuration);
    type.Field("flyingObjectAnimator", &LanternInteraction::flyingObjectAnimator);
    type.Field("flyingAwaySFX", &LanternInteraction::flyingAwaySFX);
    type.Property("activated", &LanternInteraction::activated);
}

void LanternInteraction::Trigger() {
    // Up by a whole 20 to 29 units, so that lanterns let go together do not rise in step.
    constexpr int LowestRise = 20;
    constexpr int HighestRise = 29;
    constexpr float Aside = 6;
    constexpr float Away = 30;
    // Nothing here clears the flag, so later touches do nothing, not even after the flight.
    if (std::exchange(activated, true)) return;
    started.Trigger();
    Audio::Get().PlayAt(flyingAwaySFX, GetTransform());
    flyingObjectAnimator->SetBool(Flickering, true);
    // Range leaves out its upper bound for whole numbers, hence the 1 added. A lantern at local
    // (1, 2, 3) that draws 24 heads for (7, 26, 33).
    const Vec3 rise{Aside, float(Random::Range(LowestRise, HighestRise + 1)), Away};
    Tweens::MoveLocal(GetTransform(), GetTransform().LocalPosition() + rise, flyAwayDuration)
        .OnComplete({this, [this] { finished.Trigger(); }});
}

void LanternInteractionSMB::Describe(TypeBuilder<LanternInteractionSMB>& type) {
    type.Base<InteractionBase>();
    type.Field("lanternPath", &LanternInteractionSMB::lanternPath);
    type.Field("flyDuration", &LanternInteractionSMB::flyDuration);
    type.Field("flyingObjectAnimator", &LanternInteractionSMB::flyingObjectAnimator);
    type.Field("flyingAwaySFX", &LanternInteractionSMB::flyingAwaySFX);
    type.Property("activated", &LanternInteractionSMB::activated);
}

void LanternInteractionSMB::Trigger() {
    if (std::exchange(activated, true)) return;
    started.Trigger();
    Audio::Get().Play(flyingAwaySFX);
    flyingObjectAnimator->SetBool(Flickering, true);
    std::vector<Vec3> points;
    // The positions are taken at the touch, so a waypoint that moves afterwards does not bend the
    // path.
    for (const Ref<Transform>& waypoint : lanternPath) points.push_back(waypoint->Position());
    // Starts fast and slows towards the end: of a flight of 10 seconds, three quarters of the way
    // is done after 5.
    Tweens::Path(GetTransform(), points, flyDuration).SetEase(Ease::OutQuad).OnComplete({this, [this] {
                                                                                             finished.Trigger();
                                                                                         }});
}
