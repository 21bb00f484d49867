#pragma once

#include "engine/content/ContentReference.h"
#include "engine/scene/SceneComponent.h"

class JourneyExpressionController;
class ObjectTemplate;
class ParticleSystem;

namespace Cindergrove::Characters::Common::Scripts {

/// On an engine: dresses it in leaves for a while.
class ItemSpawnerController : public SceneComponent {
public:
    static void Describe(TypeBuilder<ItemSpawnerController>& type);

    /// Puts on one of its items at random, in place of any that it wears.
    void TryInitializeItems();
    /// Shakes off whatever it wears.
    void CleanPreviousItems();
    void SetExpression() const;
    /// How many it wears now.
    int WornItems() const;

private:
    void OnCreated() override;

    Ref<JourneyExpressionController> journeyExpressionController;
    std::vector<AssetReference<ObjectTemplate>> itemAssets;
    std::vector<Ref<Transform>> itemInstantiatePoints;  ///< One for each item, without children of its own.
    float itemDuration = 0;                             ///< Seconds.
    Ref<ParticleSystem> particles;
    std::string leavesSoundSFX;
};

}  // namespace Cindergrove::Characters::Common::Scripts

using Cindergrove::Characters::Common::Scripts::ItemSpawnerController;
