/*
 * Three ways to answer a trigger with particles, all raising started and finished within the same
 * call. Two of them guard a timed routine with a flag: Trigger flips it and starts the routine,
 * which flips it back when the time is up. The third keeps no state.
 */
#include "input/interactions/ParticleInteractions.h"

#include "engine/audio/Audio.h"
#include "engine/render/particles/ParticleSystem.h"

void ParticleEnableInteraction::Describe(TypeBuilder<ParticleEnableInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("particleSystemGO", &ParticleEnableInteraction::particleSystemGO);
    type.Field("oneTime", &ParticleEnableInteraction::oneTime);
    type.Field("particleAnimationDurationSeconds", &ParticleEnableInteraction::particleAnimationDurationSeconds);
    type.Field("canBeTriggered", &ParticleEnableInteraction::canBeTriggered);
    type.Field("particleTriggeredSFX", &ParticleEnableInteraction::particleTriggeredSFX);
    type.Operation("EmitParticles", &ParticleEnableInteraction::EmitParticles);
}

void ParticleEnableInteraction::Trigger() {
    // Reads and clears the flag in one step, so a listener of started that triggers this again
    // finds it deaf already. An ignored trigger raises no events.
    if (!std::exchange(canBeTriggered, false)) return;
    started.Trigger();
    Audio::Get().Play(particleTriggeredSFX);
    particleSystemGO->SetActive(true);
    // For oneTime nothing arms it again, so the object stays on and later triggers do nothing.
    if (!oneTime) StartRoutine(Rearm());
    finished.Trigger();
}

TimedRoutine ParticleEnableInteraction::Rearm() {
    co_await Seconds(particleAnimationDurationSeconds);
    // Off before the flag is set, so the next trigger has an inactive object to switch on.
    particleSystemGO->SetActive(false);
    canBeTriggered = true;
}

void ParticleEffectInteraction::Describe(TypeBuilder<ParticleEffectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("particleSystem", &ParticleEffectInteraction::particleSystem);
    type.Field("particleSystemPlaytimeInSeconds", &ParticleEffectInteraction::particleSystemPlaytimeInSeconds);
    type.Property("currentlyPlaying", &ParticleEffectInteraction::currentlyPlaying);
}

void ParticleEffectInteraction::Trigger() {
    started.Trigger();
    // Only the routine is guarded: a trigger while particles play starts no second one, yet still
    // raises both events.
    if (!std::exchange(currentlyPlaying, true)) StartRoutine(PlayForAWhile());
    finished.Trigger();
}

TimedRoutine ParticleEffectInteraction::PlayForAWhile() {
    particleSystem->Play();
    co_await Seconds(particleSystemPlaytimeInSeconds);
    particleSystem->Stop();
    // Until here triggers don't extend the playing time, which counts from the one that started
    // it.
    currentlyPlaying = false;
}

void OnTouchParticleEffectInteraction::Describe(TypeBuilder<OnTouchParticleEffectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("particleEffect", &OnTouchParticleEffectInteraction::particleEffect);
}

void OnTouchParticleEffectInteraction::Trigger() {
    started.Trigger();
    particleEffect->Play();
    finished.Trigger();
}
