#include "world/interactions/SleeperInteraction.h"

#include "core/context/GameContext.h"
#include "engine/audio/Audio.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Cindergrove::Scripts::Interactions {

void SleeperInteraction::Describe(TypeBuilder<SleeperInteraction>& type) {
    type.Field("particles", &SleeperInteraction::particles);
    type.Field("snoreSFX", &SleeperInteraction::snoreSFX);
    type.Operation("TriggerEnableParticles", &SleeperInteraction::TriggerEnableParticles);
    type.Operation("TriggerDisableParticles", &SleeperInteraction::TriggerDisableParticles);
    type.Operation("TriggerSnoreSFX", &SleeperInteraction::TriggerSnoreSFX);
}

void SleeperInteraction::OnStarted() {
    if (GameContext::DayTime.Period() == TimePeriod::Evening) {
        TriggerEnableParticles();
    } else {
        TriggerDisableParticles();
    }
}

void SleeperInteraction::TriggerEnableParticles() {
    for (const Ref<ParticleSystem>& system : particles) {
        if (system) system->Play();
    }
}

void SleeperInteraction::TriggerDisableParticles() {
    for (const Ref<ParticleSystem>& system : particles) {
        if (system) system->Stop();
    }
}

void SleeperInteraction::TriggerSnoreSFX() { Audio::Get().Play(snoreSFX); }

}  // namespace Cindergrove::Scripts::Interactions
