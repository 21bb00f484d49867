#pragma once

#include "engine/scene/loading/ObjectTemplate.h"

class TrainCharacter;

namespace Cindergrove::Scripts::Interactions {

/// Stands a second engine here, soon after the scene starts: never a copy of the child's own.
class StaticInteractableCharacterRespawn : public SceneComponent {
public:
    static void Describe(TypeBuilder<StaticInteractableCharacterRespawn>& type);
    /// Gives an engine the decorations of the season that is on.
    static void TryInitializeTrainSeasonalItems(const SceneObject& engine);

    Ref<TrainCharacter> RespawnedCharacter() const { return respawnedCharacter; }
    void RespawnSideCharacter();

private:
    static constexpr float RespawnDelay = 0.2f;

    void OnStarted() override;
    AssetRef<ObjectTemplate> PickTemplate();

    std::vector<AssetRef<ObjectTemplate>> charactersTemplates;
    Ref<TrainCharacter> respawnedCharacter;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::StaticInteractableCharacterRespawn;
