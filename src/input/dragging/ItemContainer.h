#pragma once

#include "core/EventSlot.h"
#include "engine/scene/SceneComponent.h"
#include "input/dragging/IContainer.h"

class InteractionBase;

namespace Cindergrove::Scripts::Interactions {

/// A cart's load. It takes any number of items, and shows one on each attach point: a newcomer to a full cart takes
/// the place of the oldest, which is parked out of sight until a point is free again.
class ItemContainer : public SceneComponent, public IContainer {
public:
    static void Describe(TypeBuilder<ItemContainer>& type);

    /// Never refuses.
    bool ItemReceived(Ref<DraggableObject> draggableObject, float jumpDuration) override;
    /// The caller has moved the item off its point, or is about to.
    bool RemoveItem(Ref<DraggableObject> draggableObject) override;
    bool RemoveItemWithoutShowingOld(Ref<DraggableObject> draggableObject);
    /// Destroys the items.
    void ClearContainer();

    bool IsValid() const override { return containerValid; }
    void SetAsValid(bool valid) { containerValid = valid; }

    /// Shown and parked, in the order received.
    const std::vector<Ref<DraggableObject>>& Items() const { return items; }
    int ItemCount() const { return static_cast<int>(items.size()); }
    int AttachPointsCount() const { return static_cast<int>(attachPoints.size()); }
    /// Those shown, in the order of their points.
    std::vector<Ref<DraggableObject>> ReturnOrderedItems() const;

    IEventRegister<>& ContainerEmpty() { return containerEmpty; }
    IEventRegister<Ref<DraggableObject>>& ItemAdded() { return itemAdded; }

private:
    void OnCreated() override;

    int BestAttachPoint();
    void Seat(int index, Transform& item, float jumpDuration);
    TimedRoutine PlayFlightSounds(Ref<DraggableObject> item, float jumpDuration);
    void Forget(Ref<DraggableObject> item);
    void ShowParkedItems();

    bool containerValid = true;
    std::vector<Ref<DraggableObject>> items;
    std::vector<Ref<Transform>> attachPoints;  ///< One without children is free.
    Ref<Transform> invisibleItemsAttachPoint;
    std::vector<int> attachPointIndexQueue;  ///< The points that were filled, the oldest first.
    Ref<InteractionBase> playUtteranceFromGroupInteraction;

    EventSlot<> containerEmpty;
    EventSlot<Ref<DraggableObject>> itemAdded;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::ItemContainer;
