#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

class TouchableAndGrowObjectInteraction;
namespace Cindergrove::Scripts::Interactions {
class DraggableObject;
}
using Cindergrove::Scripts::Interactions::DraggableObject;

/// A place by the line where an item lies to be picked up. It passes on what happens to the item, and may grow a
/// flower where the item was.
class ItemRespawn : public SceneComponent {
public:
    static constexpr std::string_view GrowSound = "cgv_sfx_j2_flower_grow_start";

    static void Describe(TypeBuilder<ItemRespawn>& type);

    bool IsInRails() const { return isInRails; }
    /// Takes over the item placed here.
    void InitializeObjectObserver(DraggableObject& item);
    /// Grows the flower, with a chance, and then only once for moves.
    void Grow();

private:
    void OnDestroyed() override;
    void HandleMoved() { OnObjectMoved.Invoke(); }
    void HandleAdded() { OnObjectAddedToContainer.Invoke(); }
    void HandleRemoved() { OnObjectRemovedFromContainer.Invoke(); }
    void HandleTapped() { OnObjectTapped.Invoke(GetObject()); }
    void HandleDragged() { OnObjectDragged.Invoke(); }

    bool isInRails = false;  ///< This place takes a large item.
    Ref<TouchableAndGrowObjectInteraction> growableObject;
    float chanceToRespawn = 0.5f;
    SceneEvent<> OnObjectMoved;
    SceneEvent<> OnObjectAddedToContainer;
    SceneEvent<> OnObjectRemovedFromContainer;
    SceneEvent<> OnObjectDragged;
    SceneEvent<Ref<SceneObject>> OnObjectTapped;
    Ref<DraggableObject> respawnedObject;
};
