/*
 * Lays one item at each respawn point and hands it to that point to observe. RespawnItems shuffles
 * the small templates once, then asks NextTemplate for each point: points on the rails draw from
 * the large templates, the others take the small ones in turn. The shuffled list doubles as the
 * queue, so its order changes with each small item taken.
 */
#include "world/trackside/PickableItemManager.h"

#include "core/utils/ListExtensions.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "input/dragging/DraggableObject.h"
#include "world/trackside/ItemRespawn.h"

void PickableItemManager::Describe(TypeBuilder<PickableItemManager>& type) {
    type.Field("respawnPositions", &PickableItemManager::respawnPositions);
    type.Field("itemsTemplates", &PickableItemManager::itemsTemplates);
    type.Field("largeItemTemplates", &PickableItemManager::largeItemTemplates);
    type.Property("RespawnPositions", &PickableItemManager::RespawnPositions);
    type.Operation("RespawnItems", &PickableItemManager::RespawnItems);
}

void PickableItemManager::RespawnItems() {
    pickableItemsAtScene = CoreExtensions::Shuffle(itemsTemplates);
    for (const Ref<ItemRespawn>& point : respawnPositions) {
        const AssetRef<ObjectTemplate> chosen = NextTemplate(*point);
        Transform& place = point->GetTransform();
        const Ref<SceneObject> item = Instantiate(chosen, place.Position(), place.Rotation(), place);
        // An instance without a DraggableObject stays in the scene, but its point does not observe
        // it.
        if (const Ref<DraggableObject> draggable = item->GetComponent<DraggableObject>()) {
            point->InitializeObjectObserver(*draggable);
        } else {
            Log::Error("{} is not an item that can be picked up", item->Name());
        }
    }
}

const AssetRef<ObjectTemplate>& PickableItemManager::NextTemplate(const ItemRespawn& point) {
    if (point.IsInRails()) {
        // Throwing here ends RespawnItems, so the points after this one get no item.
        if (largeItemTemplates.empty()) throw std::runtime_error("A point on the rails needs a large item");
        // Drawn afresh for each point, so the same large item may come up twice running.
        return CoreExtensions::Shuffle(largeItemTemplates).front();
    }
    if (pickableItemsAtScene.empty()) throw std::runtime_error("Points beside the rails need items");
    // Moves the front to the back and returns it: A, B, C becomes B, C, A and gives A, then B,
    // then C, then A again. No small item repeats before the whole list has been used, and more
    // points than items is fine.
    std::ranges::rotate(pickableItemsAtScene, pickableItemsAtScene.begin() + 1);
    return pickableItemsAtScene.back();
}
