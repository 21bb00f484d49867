#pragma once

#include "engine/scene/Installer.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/journey/IHumanInteractionTutorial.h"
#include "world/passengers/Human.h"

namespace Cindergrove::Scripts::Interactions {

/// Shows what passengers do: one rides from the start, and jumps off once the engine has reached this zone.
class HumanInteractionTutorial : public SceneComponent, public IHumanInteractionTutorial {
public:
    static void Describe(TypeBuilder<HumanInteractionTutorial>& type);

    /// Each call seats one more. Only the last jumps off.
    void SetFirstHumanInCart() override;
    void JumpOffCart();

private:
    void OnZoneEnter(Collider& other) override;

    Ref<JourneyController> journeyController;
    std::vector<AssetRef<ObjectTemplate>> humansThatCanRespawn;
    Ref<Human> humanRespawned;
    bool hasJumpedOff = false;
};

class HumanInteractionTutorialInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<IHumanInteractionTutorial>(GetComponent<HumanInteractionTutorial>());
    }
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::HumanInteractionTutorial;
using Cindergrove::Scripts::Interactions::HumanInteractionTutorialInstaller;
