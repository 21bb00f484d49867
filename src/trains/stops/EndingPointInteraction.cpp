/*
 * Ends a part of the journey when an object with a `TrainCharacter` enters the zone; a cart is
 * merely logged. `OnCreated` ties the zone to the handler, and without a zone nothing is
 * subscribed.
 */
#include "trains/stops/EndingPointInteraction.h"

#include "core/context/GameContext.h"
#include "input/interactions/TriggerZones.h"
#include "trains/carts/Cart.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

void EndingPointInteraction::Describe(TypeBuilder<EndingPointInteraction>& type) {
    type.Base<InteractionBase>();
    type.Inject(&EndingPointInteraction::journeyController);
    type.Field("nextSceneData", &EndingPointInteraction::nextSceneData);
}

void EndingPointInteraction::OnCreated() {
    if (!colliderTriggerObject) return;
    colliderTriggerObject->ColliderEntered().AddListener({this, &EndingPointInteraction::HandleColliderEntered});
}

void EndingPointInteraction::HandleColliderEntered(Ref<SceneObject>, Ref<SceneObject> other) {
    Log::Info("Collided with something {}", other->Name());
    if (other->GetComponent<TrainCharacter>()) {
        Log::Info("Collided with train Character");
        Trigger();
    } else if (other->GetComponent<Cart>()) {
        Log::Info("Collided with cart");
    }
}

void EndingPointInteraction::Trigger() {
    started.Trigger();
    // The start must be stored before the journey controller is called, so that whatever it sets
    // going already reads the new values. `nextSceneData` must be assigned, and `finished` fires
    // as soon as that call returns.
    GameContext::StartingPoint = nextSceneData->startingPoint;
    GameContext::RightToLeftStart = nextSceneData->rightToLeft;
    journeyController->JourneyNextSceneReached(nextSceneData);
    finished.Trigger();
}
