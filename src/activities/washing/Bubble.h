#pragma once

#include "engine/assets/Asset.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneComponent.h"

class Animator;
class AudioSource;
class ObjectTemplate;

/// A soap bubble. It grows, drifts on a wandering breeze, and pops when pressed, when it sinks to the ground, or
/// after a while by itself.
class Bubble : public SceneComponent, public IPointerDownHandler {
public:
    static constexpr float BurstDuration = 0.27f;  ///< Seconds of the pop before the bubble is gone.
    static constexpr float BubbleMinScale = 0.5f;
    static constexpr float BubbleMaxScale = 0.9f;

    static void Describe(TypeBuilder<Bubble>& type);

    void Spawn(Vec3 spawnPos, float targetScale, Vec3 spawnVelocity);
    /// Only the first burst counts.
    void Burst(bool animateBurst);
    void OnPointerDown(PointerEvent& eventData) override;
    bool IsBursting() const { return bursting; }

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    TimedRoutine Grow(float targetScale);
    TimedRoutine BurstAfterTime(float seconds);

    float friction = 0.5f;
    Ref<Animator> animator;
    Ref<AudioSource> aSource;  ///< The pop.
    Vec3 velocity{};
    float scale = 0;
    Vec3 gravity{};
    int burstAfterTimeRoutineID = 0;  ///< Only the latest timed burst may pop the bubble.
    bool bursting = false;
};

/// Blows a bubble of random size from `position`, upwards give or take a few degrees.
void ThrowBubble(const AssetRef<ObjectTemplate>& bubbleTemplate, Vec3 position);
