/*
 * Switches a junction with a single gate. The zone flag decides whether a tap counts; a tap flips
 * the gate, and SetUserChoice then swaps the branches in the journey's rail list.
 */
#include "trains/junctions/PathDecision.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

void PathDecision::Describe(TypeBuilder<PathDecision>& type) {
    type.Base<Junction>();
    type.Field("gateClosedChoice", &PathDecision::gateClosedChoice);
    type.Field("gateOpenChoice", &PathDecision::gateOpenChoice);
    type.Field("gateAnimator", &PathDecision::gateAnimator);
    type.Property("isGateOpen", &PathDecision::isGateOpen);
    type.Property("isInPathDecision", &PathDecision::isInPathDecision);
    type.Operation("SetMainRail", &PathDecision::SetMainRail);
}

void PathDecision::OnTappedGate() {
    if (!isInPathDecision) return;
    isGateOpen = !isGateOpen;
    gateAnimator->SetTrigger(isGateOpen ? gateOpenTrigger : gateCloseTrigger);
    Audio::Get().Play(isGateOpen ? gateOpenSound : gateCloseSound);
    SetUserChoice();
}

void PathDecision::SetUserChoice() {
    chosenPath = GetUserChoice();
    Log::Info("User choice: {}", chosenPath->Name());
    Log::Info("otherRail: {}", GetOtherRail()->Name());
    // With the engine already on the chosen branch the list is left as it is.
    if (IsEngineOn(chosenPath)) return;
    journeyController->RemoveRailSegment(GetOtherRail());
    journeyController->AddRailSegment(chosenPath);
}

void PathDecision::SetMainRail(Ref<TrainRails> rail) {
    if (IsEngineOn(rail)) return;
    // Records the branch that the gate points to, which need not be the rail passed in. Nothing is
    // removed from the list here.
    chosenPath = GetUserChoice();
    journeyController->AddRailSegment(rail);
}

void PathDecision::OnZoneEnter(Collider& other) {
    if (!IsOtherColliderTrain(other)) return;
    isInPathDecision = true;
    Log::Info("isInPathDecision == true");
    // An engine backing in sets just the flag; its branch is chosen at the union trigger, when a
    // cart arrives there.
    if (!Engine().IsTravelingBackwards()) SetUserChoice();
}

void PathDecision::OnZoneExit(Collider&) {
    isInPathDecision = false;
    Log::Info("isInPathDecision == false");
}
