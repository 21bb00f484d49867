/*
 * Gives a soap bubble its motion, growth and end. Spawn sets its course and starts two routines,
 * one growing it and one waiting to pop it, while the frame and physics steps move it. The current
 * scale links them: it sets both the drag and the height at which the bubble pops. The ways to pop
 * meet in Burst, which lets the first one through.
 */
#include "activities/washing/Bubble.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/tween/Ease.h"

namespace {

constexpr float ScaleRange = Bubble::BubbleMaxScale - Bubble::BubbleMinScale;
constexpr float GrowSecondsPerScale = 2;
constexpr float SinkingHeightPerScale = 0.25f;  ///< It pops once it is lower than this share of its size.

}  // namespace

void Bubble::Describe(TypeBuilder<Bubble>& type) {
    type.Field("friction", &Bubble::friction);
    type.Field("animator", &Bubble::animator);
    type.Field("aSource", &Bubble::aSource);
    type.Property("velocity", &Bubble::velocity);
    type.Property("scale", &Bubble::scale);
    type.Property("gravity", &Bubble::gravity);
    type.Property("bursting", &Bubble::bursting);
    type.Operation("Spawn", &Bubble::Spawn);
    type.Operation("Burst", &Bubble::Burst);
}

void Bubble::Spawn(Vec3 spawnPos, float targetScale, Vec3 spawnVelocity) {
    if (animator) animator->SetTrigger("Spawn");
    velocity = spawnVelocity;
    GetTransform().SetPosition(spawnPos);
    // Small bubbles wobble fastest: scale 0.5 gives 1, 0.7 gives 0.5 and 0.9 gives 0.
    if (animator) animator->SetFloat("WobbleSpeed", 1 - (targetScale - BubbleMinScale) / ScaleRange);
    gravity = {Random::Range(-20.f, 30.f), Random::Range(-5.f, 10.f), Random::Range(-2.f, 2.f)};
    StartRoutine(Grow(targetScale));
    StartRoutine(BurstAfterTime(Random::Range(7.f, 10.f)));
}

TimedRoutine Bubble::Grow(float targetScale) {
    targetScale = Clamp(targetScale, BubbleMinScale, BubbleMaxScale);
    const float duration = GrowSecondsPerScale * targetScale;
    const EaseFunction ease = Eases::Of(Ease::OutQuad);
    for (float t = Time::DeltaTime(); t < duration; t += Time::DeltaTime()) {
        scale = targetScale * ease(t / duration);
        GetTransform().SetLocalScale(Vec3(scale));
        co_await NextFrame();
    }
    // The last step in the loop falls short of the full duration, so the exact size is set here. A
    // target of 0.7 takes 1.4 seconds.
    scale = targetScale;
    GetTransform().SetLocalScale(Vec3(scale));
}

void Bubble::OnFrame() {
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + velocity * Time::DeltaTime());
    if (transform.Position().y < scale * SinkingHeightPerScale) Burst(true);
}

void Bubble::OnPhysicsStep() {
    // Bigger bubbles lose more speed per step: with friction 0.5, scale 0.8 keeps 0.6 of it and a
    // bubble of scale 0 keeps it all.
    const float damping = 1 - (1 - friction) * scale;
    velocity = (velocity + gravity * Time::DeltaTime()) * damping;
}

TimedRoutine Bubble::BurstAfterTime(float seconds) {
    // Burst, or a newer wait, raises the shared number, so an older wait wakes to a mismatch and
    // does nothing.
    const int routineID = ++burstAfterTimeRoutineID;
    co_await Seconds(seconds);
    if (routineID == burstAfterTimeRoutineID) Burst(true);
}

void Bubble::Burst(bool animateBurst) {
    // A sinking bubble calls this each frame until it is gone; the guard keeps the sound and
    // animation from starting over.
    if (bursting) return;
    bursting = true;
    ++burstAfterTimeRoutineID;
    if (!animateBurst) {
        DestroyImmediately(GetObject());
        return;
    }
    if (animator) animator->SetTrigger("Burst");
    if (aSource) {
        aSource->pitch = Random::Range(0.8f, 1.2f);
        aSource->Play();
    }
    Destroy(GetObject(), BurstDuration);
}

void Bubble::OnPointerDown(PointerEvent& /*eventData*/) { Burst(true); }

void ThrowBubble(const AssetRef<ObjectTemplate>& bubbleTemplate, Vec3 position) {
    constexpr float MaxTurnDegrees = 3, MinSpeed = 2, MaxSpeed = 5;
    const Vec3 back{0, 0, -1};
    // Turning about the z axis tilts the upward throw left or right, not in depth.
    const Vec3 direction = AngleAxis(Random::Range(-MaxTurnDegrees, MaxTurnDegrees), back) * Vec3(0, 1, 0);
    const float targetScale = Random::Range(Bubble::BubbleMinScale, Bubble::BubbleMaxScale);
    const Ref<Bubble> bubble = Instantiate<Bubble>(bubbleTemplate);
    bubble->Spawn(position, targetScale, direction * Random::Range(MinSpeed, MaxSpeed));
}
