#pragma once

#include "input/interactions/InteractionBase.h"

class Animator;

/// A paper lantern that flickers and floats up and away, once.
class LanternInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<LanternInteraction>& type);

    void Trigger() override;

private:
    float flyAwayDuration = 0;
    Ref<Animator> flyingObjectAnimator;
    std::string flyingAwaySFX;
    bool activated = false;
};

/// The same, along a path of waypoints through the world.
class LanternInteractionSMB : public InteractionBase {
public:
    static void Describe(TypeBuilder<LanternInteractionSMB>& type);

    void Trigger() override;

private:
    std::vector<Ref<Transform>> lanternPath;
    float flyDuration = 10;
    Ref<Animator> flyingObjectAnimator;
    std::string flyingAwaySFX;
    bool activated = false;
};
