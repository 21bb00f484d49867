#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneComponent.h"

class ItemRespawn;
class ObjectTemplate;

/// Lays an item at every respawn point as the scene starts: the small ones in turn, in a shuffled order, and a
/// random large one at each point on the rails.
class PickableItemManager : public SceneComponent {
public:
    static void Describe(TypeBuilder<PickableItemManager>& type);

    /// The number of points.
    int RespawnPositions() const { return int(respawnPositions.size()); }
    void RespawnItems();

private:
    void OnStarted() override { RespawnItems(); }
    const AssetRef<ObjectTemplate>& NextTemplate(const ItemRespawn& point);

    std::vector<Ref<ItemRespawn>> respawnPositions;
    std::vector<AssetRef<ObjectTemplate>> itemsTemplates;      ///< Each has a `DraggableObject`.
    std::vector<AssetRef<ObjectTemplate>> largeItemTemplates;  ///< For points on the rails.
    std::vector<AssetRef<ObjectTemplate>> pickableItemsAtScene;
};
