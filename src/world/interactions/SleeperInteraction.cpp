/*
 * Plays or stops a list of particle systems once at start, by whether the game's time of day is
 * evening. Nothing here watches the clock afterwards: later changes and the snore come through the
 * public operations.
 */
#include "world/interactions/SleeperInteraction.h"

#include "core/context/GameContext.h"
#include "engine/audio/Audio.h"
#include "engine/render/particles/ParticleSystem.h"

void SleeperInteraction::Describe(TypeBuilder<SleeperInteraction>& type) {
    type.Priority(-5);  // Starts before the animals and things that own one, so that what they decide holds.
    type.Field("particles", &SleeperInteraction::particles);
    type.Field("snoreSFX", &SleeperInteraction::snoreSFX);
    type.Operation("TriggerEnableParticles", &SleeperInteraction::TriggerEnableParticles);
    type.Operation("TriggerDisableParticles", &SleeperInteraction::TriggerDisableParticles);
    type.Operation("TriggerSnoreSFX", &SleeperInteraction::TriggerSnoreSFX);
}

// It is static, so owners can ask without an instance, and it reads the period afresh at each
// call.
bool SleeperInteraction::IsEvening() { return GameContext::DayTime.Period() == TimePeriod::Evening; }

void SleeperInteraction::OnStarted() {
    if (IsEvening()) {
        TriggerEnableParticles();
    } else {
        // The explicit stop also covers systems that are already playing at start.
        TriggerDisableParticles();
    }
}

void SleeperInteraction::TriggerEnableParticles() {
    for (const Ref<ParticleSystem>& each : particles) each->Play();
}

void SleeperInteraction::TriggerDisableParticles() {
    for (const Ref<ParticleSystem>& each : particles) each->Stop();
}

void SleeperInteraction::TriggerSnoreSFX() { Audio::Get().Play(snoreSFX); }
