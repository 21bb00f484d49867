#pragma once

#include "input/interactions/InteractionBase.h"

class ParticleSystem;

// All three finish at once, not when their particles do.

/// Switches an effect's object on for a while, or for good, with a sound. Deaf meanwhile.
class ParticleEnableInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<ParticleEnableInteraction>& type);

    void Trigger() override;
    void EmitParticles() { Trigger(); }

private:
    TimedRoutine Rearm();

    Ref<SceneObject> particleSystemGO;
    bool oneTime = false;
    float particleAnimationDurationSeconds = 0;
    bool canBeTriggered = true;
    std::string particleTriggeredSFX;
};

/// Plays particles for a while. A trigger meanwhile does not restart them.
class ParticleEffectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<ParticleEffectInteraction>& type);

    void Trigger() override;

private:
    TimedRoutine PlayForAWhile();

    Ref<ParticleSystem> particleSystem;
    float particleSystemPlaytimeInSeconds = 0;
    bool currentlyPlaying = false;
};

/// Plays particles at every trigger.
class OnTouchParticleEffectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<OnTouchParticleEffectInteraction>& type);

    void Trigger() override;

private:
    Ref<ParticleSystem> particleEffect;
};
