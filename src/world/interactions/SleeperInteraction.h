#pragma once

#include "engine/scene/SceneComponent.h"

class ParticleSystem;

/// Zzz over something that sleeps in the evening. The interactions and animals that own one decide when it wakes.
class SleeperInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<SleeperInteraction>& type);

    /// Whether it is evening now, when things sleep.
    static bool IsEvening();

    void TriggerEnableParticles();
    void TriggerDisableParticles();
    /// Called by the sleeping clip.
    void TriggerSnoreSFX();

private:
    void OnStarted() override;

    std::vector<Ref<ParticleSystem>> particles;
    std::string snoreSFX;
};
