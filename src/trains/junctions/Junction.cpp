/*
 * Holds what the junctions have in common: access to the engine, and the rule for a train backing
 * in where the branches meet. There a cart, not the engine, sets off SetUserChoice, so the chosen
 * branch is listed.
 */
#include "trains/junctions/Junction.h"

#include "engine/physics/Collider.h"
#include "trains/carts/Cart.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

void Junction::Describe(TypeBuilder<Junction>& type) {
    type.Inject(&Junction::journeyController);
    type.Property("chosenPath", &Junction::chosenPath);
    type.Operation("OnTappedGate", &Junction::OnTappedGate);
    type.Operation("SetUserChoice", &Junction::SetUserChoice);
}

void Junction::OnUnionTriggerEntered(Collider& other) {
    if (Engine().IsTravelingBackwards() && !IsOtherColliderTrain(other)) SetUserChoice();
}

// Looks for a Cart on the collider's own object, so a collider without one counts as the engine,
// whatever it belongs to.
bool Junction::IsOtherColliderTrain(const Collider& other) { return !other.GetObject().GetComponent<Cart>(); }

TrainCharacter& Junction::Engine() const { return *journeyController->GetTrainCharacter(); }

bool Junction::IsEngineOn(Ref<TrainRails> rails) const { return Engine().CurrentRailSegment() == rails; }
