#pragma once

#include "engine/scene/loading/ObjectTemplate.h"
#include "world/wildlife/AnimalRespawnPoint.h"

namespace Cindergrove::Scripts::Interactions {

/// Fills its spots with wild creatures afresh each time the engine comes by, drawn by size and by how often each
/// is seen, the creatures of one size taking turns.
class AnimalRespawnManager : public SceneComponent {
public:
    using AnimalSize = WildLifeAnimal::AnimalSize;
    using Templates = std::vector<AssetRef<ObjectTemplate>>;

    static void Describe(TypeBuilder<AnimalRespawnManager>& type);

    void RespawnAnimals();
    void DespawnAnimals();
    /// Null when none is of that size.
    AssetRef<ObjectTemplate> GetNextGroundAnimal(AnimalSize size) { return TakeNext(groundAnimals, size); }
    AssetRef<ObjectTemplate> GetNextTreeAnimal(AnimalSize size) { return TakeNext(airAnimals, size); }

private:
    void OnZoneEnter(Collider& other) override;
    /// The first of that size, which goes to the back of the list.
    static AssetRef<ObjectTemplate> TakeNext(Templates& list, AnimalSize size);
    void Fill(AnimalRespawnPoint& point, Templates& list);

    Templates groundAnimals;
    Templates airAnimals;
    std::vector<Ref<AnimalRespawnPoint>> onGroundRespawnPoints;
    std::vector<Ref<AnimalRespawnPoint>> onTreesRespawnPoints;
    std::vector<Ref<SceneObject>> respawnedAnimals;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::AnimalRespawnManager;
