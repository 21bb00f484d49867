#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/scene/SceneComponent.h"

class Animator;
class SleeperInteraction;

/// A big animal in a field that a tap sets walking over to its helper, a few times, or else talking. With a sleeper
/// it sleeps through the evening and ignores every tap.
class FieldAnimal : public SceneComponent {
public:
    static void Describe(TypeBuilder<FieldAnimal>& type);

    void OnTap();
    int WalkAmount() const { return walkAmount; }

protected:
    /// The trigger of its call.
    virtual AnimatorId SpeakTrigger() const = 0;

private:
    static constexpr int MostWalks = 4;
    static constexpr float WalkSeconds = 2;
    static constexpr float WalkChance = 0.5f;

    void OnStarted() override;
    bool IsAsleep() const;
    void Walk();
    void Speak();
    void HandleWalkFinished();

    Ref<Animator> animator;
    Ref<Transform> helper;  ///< Where its walk ends.
    Ref<SleeperInteraction> sleeperInteraction;
    int walkAmount = 0;
};

class InteractableCow : public FieldAnimal {
public:
    static void Describe(TypeBuilder<InteractableCow>& type) { type.Base<FieldAnimal>(); }

private:
    AnimatorId SpeakTrigger() const override;
};

class InteractableDeer : public FieldAnimal {
public:
    static void Describe(TypeBuilder<InteractableDeer>& type) { type.Base<FieldAnimal>(); }

private:
    AnimatorId SpeakTrigger() const override;
};
