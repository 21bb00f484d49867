#pragma once

#include "activities/piglets/PigManager.h"
#include "trains/journey/JourneyController.h"

namespace Cindergrove::Scripts::Interactions {

/// Puts one muddy piglet into the engine's cart as the journey starts.
class SpawnPigInCartAtStart : public SceneComponent {
public:
    static void Describe(TypeBuilder<SpawnPigInCartAtStart>& type);

private:
    void OnStarted() override { StartRoutine(AddPigToCart()); }

    TimedRoutine AddPigToCart();

    Ref<JourneyController> journeyController;
    AssetRef<ObjectTemplate> pigTemplate;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::SpawnPigInCartAtStart;
