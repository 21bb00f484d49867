#pragma once

#include "engine/scene/SceneComponent.h"

class ParticleSystem;

namespace Cindergrove::Scripts::Interactions {

/// The drifting "z"s of something asleep: they show in the evening from the start, and its owner turns them on and
/// off as it wakes and lies down again.
class SleeperInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<SleeperInteraction>& type);

    void TriggerEnableParticles();
    void TriggerDisableParticles();
    /// For an animation's event.
    void TriggerSnoreSFX();

private:
    void OnStarted() override;

    std::vector<Ref<ParticleSystem>> particles;
    std::string snoreSFX;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::SleeperInteraction;
