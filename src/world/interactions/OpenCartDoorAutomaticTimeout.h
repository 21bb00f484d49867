#pragma once

#include "engine/scene/SceneComponent.h"

class Cart;
class JourneyController;

/// Opens the cart's door for a moment every nine seconds, as an invitation to climb in, while it is switched on.
class OpenCartDoorAutomaticTimeout : public SceneComponent {
public:
    static void Describe(TypeBuilder<OpenCartDoorAutomaticTimeout>& type);

    /// Starts the cycle unless it is running.
    void ActivateDoors();
    /// Ends the cycle with the door shut.
    void DeactivateDoors();

private:
    TimedRoutine OpenDoorsNowAndThen();

    Ref<JourneyController> journeyController;
    Ref<Cart> cart;  ///< The first cart of the train when unset.
    bool currentlyActive = false;
    RoutineHandle openDoorsRoutine;
};
