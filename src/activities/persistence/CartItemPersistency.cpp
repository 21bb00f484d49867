/*
 * Ties saving and respawning to the journey's events: the private handlers forward to the virtual
 * methods, so a subclass supplies the two operations and inherits the subscriptions. A subclass
 * that overrides OnStarted or OnDestroyed has to call the base version too, or the listeners are
 * not added or removed.
 */
#include "activities/persistence/CartItemPersistency.h"

#include "core/context/GameContext.h"
#include "trains/journey/JourneyController.h"

void CartItemPersistency::Describe(TypeBuilder<CartItemPersistency>& type) {
    type.Priority(JourneyController::StartPriority - 1);
    type.Inject(&CartItemPersistency::journeyController);
    type.Operation("RespawnItemsInCart", &CartItemPersistency::RespawnItemsInCart);
    type.Operation("SaveIntoGameContext", &CartItemPersistency::SaveIntoGameContext);
}

void CartItemPersistency::OnStarted() {
    journeyController->OnCartSetted.AddListener({this, &CartItemPersistency::HandleOnCartSetted});
    journeyController->OnJourneyNextPartReached.AddListener(
        {this, &CartItemPersistency::HandleOnJourneyNextPartReached});
}

void CartItemPersistency::OnDestroyed() {
    // Without a controller there is nothing left to unsubscribe from.
    if (!journeyController) return;
    journeyController->OnCartSetted.RemoveListener({this, &CartItemPersistency::HandleOnCartSetted});
    journeyController->OnJourneyNextPartReached.RemoveListener(
        {this, &CartItemPersistency::HandleOnJourneyNextPartReached});
}
