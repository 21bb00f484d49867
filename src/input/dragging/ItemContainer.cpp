/*
 * Seats each received item on an attach point and keeps all of them, shown or parked, in items.
 * attachPointIndexQueue remembers the order in which points were filled, so that a full container
 * gives up its oldest place. Removal first forgets the item, then may bring a parked one back to a
 * point without children. Whether a point is free is read from its children, so reparenting an
 * item is what frees or fills it.
 */
#include "input/dragging/ItemContainer.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "input/dragging/DraggableObject.h"
#include "input/interactions/InteractionBase.h"

void ItemContainer::Describe(TypeBuilder<ItemContainer>& type) {
    type.Field("containerValid", &ItemContainer::containerValid);
    type.Field("attachPoints", &ItemContainer::attachPoints);
    type.Field("invisibleItemsAttachPoint", &ItemContainer::invisibleItemsAttachPoint);
    type.Property("ItemCount", &ItemContainer::ItemCount);
    type.Property("items", &ItemContainer::items);
    type.Operation("SetAsValid", &ItemContainer::SetAsValid);
    type.Operation("ClearContainer", &ItemContainer::ClearContainer);
}

void ItemContainer::OnCreated() {
    // Looked up by its marker interface but kept as InteractionBase, which has the Trigger to
    // call. Null if there is none.
    playUtteranceFromGroupInteraction = GetComponent<IVoiceInteraction>().As<InteractionBase>();
}

bool ItemContainer::ItemReceived(Ref<DraggableObject> draggableObject, float jumpDuration) {
    Seat(BestAttachPoint(), draggableObject->GetTransform(), jumpDuration);
    items.push_back(draggableObject);
    StartRoutine(PlayFlightSounds(draggableObject, jumpDuration));
    // The only use of containerValid here: an item handed over while the container is invalid is
    // still taken, but without the spoken line.
    if (playUtteranceFromGroupInteraction && containerValid) playUtteranceFromGroupInteraction->Trigger();
    // Listeners hear of the item when it is already in items, but before AddContainer makes this
    // its owner.
    itemAdded.Trigger(draggableObject);
    draggableObject->AddContainer(this);
    return true;
}

int ItemContainer::BestAttachPoint() {
    Log::Info("Finding best attach point, attachPointIndexQueue.Count: {} and attachPoints.Count{}",
              attachPointIndexQueue.size(), attachPoints.size());
    // With three points and a queue of 2, 0, 1 every point is taken, and point 2, filled longest
    // ago, is reused. With a shorter queue the first childless point is chosen, or point 0 if
    // there is none. The emptiness test keeps front() off an empty queue when there are no points
    // at all.
    if (!attachPointIndexQueue.empty() && attachPointIndexQueue.size() >= attachPoints.size())
        return attachPointIndexQueue.front();
    const auto free = std::ranges::find(attachPoints, 0, [](Ref<Transform> point) { return point->ChildCount(); });
    return free == attachPoints.end() ? 0 : static_cast<int>(free - attachPoints.begin());
}

void ItemContainer::Seat(int index, Transform& item, float jumpDuration) {
    constexpr float JumpHeight = 3;
    Transform& point = *attachPoints.at(index);
    // Whoever sat here is parked but stays in items, so ShowParkedItems can find it later.
    for (Transform& earlier : point.Children()) earlier.SetParent(invisibleItemsAttachPoint, Keep::LocalPose);
    item.SetParent(point);
    // A duration of 0 places the item at once, without a flight.
    if (jumpDuration != 0) {
        Tweens::JumpLocal(item, {}, JumpHeight, 1, jumpDuration);
    } else {
        item.SetLocalPosition({});
    }
    // Erasing first keeps each index in the queue once, with the newest at the back: reusing point
    // 2 turns 2, 0, 1 into 0, 1, 2.
    std::erase(attachPointIndexQueue, index);
    attachPointIndexQueue.push_back(index);
}

TimedRoutine ItemContainer::PlayFlightSounds(Ref<DraggableObject> item, float jumpDuration) {
    constexpr float LandingLead = 0.1f;
    if (jumpDuration <= LandingLead) co_return;
    Audio::Get().PlayAt(item->soundOnItemFlyingIntoContainer, GetTransform());
    // The landing sounds start slightly early: for a flight of 0.5 seconds, after 0.4. Flights of
    // 0.1 seconds or less are silent.
    co_await Seconds(jumpDuration - LandingLead);
    // The item may have been destroyed during the wait.
    if (!item) co_return;
    Audio::Get().PlayAt(item->soundOnContainerRelease, GetTransform());
    Audio::Get().PlayAt(item->soundOnContainerReward, GetTransform());
}

void ItemContainer::Forget(Ref<DraggableObject> item) {
    const auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end()) items.erase(found);
    // Only points that are really empty leave the queue, so one whose item has not been moved off
    // yet still counts as filled.
    std::erase_if(attachPointIndexQueue, [this](int index) { return attachPoints[index]->ChildCount() == 0; });
}

bool ItemContainer::RemoveItem(Ref<DraggableObject> draggableObject) {
    Forget(draggableObject);
    Log::Info("items.Count :{}attachPoints.Count: {}", items.size(), attachPoints.size());
    // The item is already out of the count. With three points and four items, one is parked;
    // removing one leaves three, which passes the test, and the parked one can come forward. With
    // two left, none was parked.
    if (items.size() >= attachPoints.size()) ShowParkedItems();
    if (items.empty()) containerEmpty.Trigger();
    return true;
}

// Leaves the freed point empty, even if items are parked.
bool ItemContainer::RemoveItemWithoutShowingOld(Ref<DraggableObject> draggableObject) {
    Forget(draggableObject);
    if (items.empty()) containerEmpty.Trigger();
    return true;
}

void ItemContainer::ShowParkedItems() {
    for (std::size_t i = 0; i < attachPoints.size(); ++i) {
        Transform& point = *attachPoints[i];
        Log::Info("Going over attach point {} number of children is: {}", i, point.ChildCount());
        if (point.ChildCount() > 0) continue;
        Log::Info("Trying to show item on attach point: {}", i);

        // Gathered afresh for each point, because the previous pass may have brought an item out
        // of parking.
        const std::vector<Ref<DraggableObject>> shown = ReturnOrderedItems();
        const auto isParked = [&](Ref<DraggableObject> item) { return item && std::ranges::count(shown, item) == 0; };
        // Searches from the back, so the item received last returns first. Destroyed items are
        // skipped.
        const auto newest = std::find_if(items.rbegin(), items.rend(), isParked);
        if (newest == items.rend()) continue;
        (*newest)->GetTransform().SetParent(point, Keep::LocalPose);
        (*newest)->GetTransform().SetLocalPosition({});
    }
}

std::vector<Ref<DraggableObject>> ItemContainer::ReturnOrderedItems() const {
    std::vector<Ref<DraggableObject>> shown;
    for (const Ref<Transform>& point : attachPoints) {
        if (const auto item = point->GetComponentInChildren<DraggableObject>()) shown.push_back(item);
    }
    return shown;
}

void ItemContainer::ClearContainer() {
    // Walks a copy, since RemoveItem erases from items. Each item is forgotten before it is
    // destroyed, and containerEmpty is raised while the last one still exists.
    for (const Ref<DraggableObject>& item : std::vector(items)) {
        RemoveItem(item);
        if (item) Destroy(item->GetObject());
    }
}
