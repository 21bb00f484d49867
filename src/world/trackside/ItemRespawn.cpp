/*
 * Watches one item lying at a spot and relays its events as events of the spot itself.
 * InitializeObjectObserver hides the growable object and subscribes to the item; Grow, on a lucky
 * draw, shows that object and ends the relay of moves; OnDestroyed takes the subscriptions back.
 * The three share respawnedObject, the handle through which listeners are later removed.
 */
#include "world/trackside/ItemRespawn.h"

#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "input/dragging/DraggableObject.h"
#include "world/interactions/GrowInteractions.h"

void ItemRespawn::Describe(TypeBuilder<ItemRespawn>& type) {
    type.Field("isInRails", &ItemRespawn::isInRails);
    type.Field("growableObject", &ItemRespawn::growableObject);
    type.Field("chanceToRespawn", &ItemRespawn::chanceToRespawn);
    type.Field("OnObjectMoved", &ItemRespawn::OnObjectMoved);
    type.Field("OnObjectAddedToContainer", &ItemRespawn::OnObjectAddedToContainer);
    type.Field("OnObjectRemovedFromContainer", &ItemRespawn::OnObjectRemovedFromContainer);
    type.Field("OnObjectDragged", &ItemRespawn::OnObjectDragged);
    type.Field("OnObjectTapped", &ItemRespawn::OnObjectTapped);
    type.Property("respawnedObject", &ItemRespawn::respawnedObject);
    type.Property("IsInRails", &ItemRespawn::IsInRails);
    type.Operation("Grow", &ItemRespawn::Grow);
}

void ItemRespawn::InitializeObjectObserver(DraggableObject& item) {
    respawnedObject = item;
    item.OnObjectMoved.AddListener({this, &ItemRespawn::HandleMoved});
    item.OnObjectAddedToContainer.AddListener({this, &ItemRespawn::HandleAdded});
    item.OnObjectRemovedFromContainer.AddListener({this, &ItemRespawn::HandleRemoved});
    item.OnObjectTapped.AddListener({this, &ItemRespawn::HandleTapped});
    item.OnObjectDragged.AddListener({this, &ItemRespawn::HandleDragged});
    if (growableObject) growableObject->GetObject().SetActive(false);
}

void ItemRespawn::Grow() {
    // With the default chance of 0.5, a draw of 0.3 goes on and one of 0.7 returns. A failed draw
    // leaves the move listener in place, so a later call may still succeed.
    if (!growableObject || Random::Value() > chanceToRespawn) return;
    growableObject->GetObject().SetActive(true);
    growableObject->Grow();
    Audio::Get().PlayAt(GrowSound, GetTransform());
    // From here on the item's moves are no longer relayed; its other four events still are.
    if (respawnedObject) respawnedObject->OnObjectMoved.RemoveListener({this, &ItemRespawn::HandleMoved});
}

void ItemRespawn::OnDestroyed() {
    if (!respawnedObject) return;
    DraggableObject& item = *respawnedObject;
    // A handler added in InitializeObjectObserver needs its removal here, with the same owner and
    // method, or the item would keep a listener into a destroyed component.
    item.OnObjectMoved.RemoveListener({this, &ItemRespawn::HandleMoved});
    item.OnObjectAddedToContainer.RemoveListener({this, &ItemRespawn::HandleAdded});
    item.OnObjectRemovedFromContainer.RemoveListener({this, &ItemRespawn::HandleRemoved});
    item.OnObjectTapped.RemoveListener({this, &ItemRespawn::HandleTapped});
    item.OnObjectDragged.RemoveListener({this, &ItemRespawn::HandleDragged});
}
