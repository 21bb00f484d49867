/*
 * A routine looks for a cart, then holds its door open for one second and shut for eight until it
 * is stopped. The handle doubles as the running mark: while it is set, a second activation starts
 * no rival cycle.
 */
#include "world/interactions/OpenCartDoorAutomaticTimeout.h"

#include "trains/carts/Cart.h"
#include "trains/journey/JourneyController.h"

void OpenCartDoorAutomaticTimeout::Describe(TypeBuilder<OpenCartDoorAutomaticTimeout>& type) {
    type.Inject(&OpenCartDoorAutomaticTimeout::journeyController);
    type.Field("cart", &OpenCartDoorAutomaticTimeout::cart);
    type.Property("currentlyActive", &OpenCartDoorAutomaticTimeout::currentlyActive);
    type.Operation("ActivateDoors", &OpenCartDoorAutomaticTimeout::ActivateDoors);
    type.Operation("DeactivateDoors", &OpenCartDoorAutomaticTimeout::DeactivateDoors);
}

void OpenCartDoorAutomaticTimeout::ActivateDoors() {
    currentlyActive = true;
    if (!openDoorsRoutine) openDoorsRoutine = StartRoutine(OpenDoorsNowAndThen());
}

void OpenCartDoorAutomaticTimeout::DeactivateDoors() {
    currentlyActive = false;
    if (!openDoorsRoutine) return;
    openDoorsRoutine.Stop();
    openDoorsRoutine = nullptr;
    // The routine may have been stopped during its open second, so the door is shut here. The cart
    // is still null if the search had not found one.
    if (cart) cart->SetCartDoorOpen(false);
}

TimedRoutine OpenCartDoorAutomaticTimeout::OpenDoorsNowAndThen() {
    constexpr float LookForCartEvery = 1;
    constexpr float OpenSeconds = 1;
    constexpr float ShutSeconds = 8;
    // A cart that is already set skips the search and its one-second waits.
    while (!cart) {
        cart = journeyController->GetFirstCart();
        co_await Seconds(LookForCartEvery);
    }
    while (GetObject().IsActiveSelf()) {
        cart->SetCartDoorOpen(true);
        co_await Seconds(OpenSeconds);
        cart->SetCartDoorOpen(false);
        co_await Seconds(ShutSeconds);
    }
}
