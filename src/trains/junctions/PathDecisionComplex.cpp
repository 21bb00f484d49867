/*
 * Keeps one choice, left or right, and brings the gates, lever, glow and rail list into line with
 * it. A tap flips the choice and updates them all; the lever's finished event then reads the side
 * back from the lever and applies it again. Activation returns to the default side and starts the
 * repeating signal, which deactivation stops. Apart from that, the area trigger turns the camera
 * and may halt the train as the engine comes near.
 */
#include "trains/junctions/PathDecisionComplex.h"

#include "core/components/AreaTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "trains/camera/CameraFocusPoint.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/junctions/LeverInteraction.h"
#include "trains/junctions/SimpleCrossroad.h"
#include "trains/stops/TrainGradualStopInteraction.h"

void PathDecisionComplex::Describe(TypeBuilder<PathDecisionComplex>& type) {
    using Self = PathDecisionComplex;
    type.Base<Junction>();
    type.Field("directionTransform", &Self::directionTransform);
    type.Field("choiceLeft", &Self::choiceLeft);
    type.Field("choiceRight", &Self::choiceRight);
    type.Field("gateLeftAnimator", &Self::gateLeftAnimator);
    type.Field("gateRightAnimator", &Self::gateRightAnimator);
    type.Field("lever", &Self::lever);
    type.Field("defaultLeftOpen", &Self::defaultLeftOpen);
    type.Field("gradualStop", &Self::gradualStop);
    type.Field("areaTrigger", &Self::areaTrigger);
    type.Field("pathDecisionCameraFocusPoint", &Self::pathDecisionCameraFocusPoint);
    type.Field("areaTriggerIncreasedRadius", &Self::areaTriggerIncreasedRadius);
    type.Field("areaTriggerNormalRadius", &Self::areaTriggerNormalRadius);
    type.Field("shouldUseCinematicFocusPoints", &Self::shouldUseCinematicFocusPoints);
    type.Field("simpleCrossroad", &Self::simpleCrossroad);
    type.Field("secondsBetweenSignals", &Self::secondsBetweenSignals);
    type.Field("gateOpenSound", &Self::gateOpenSound);
    type.Field("gateCloseSound", &Self::gateCloseSound);
    type.Field("gateSignalSound", &Self::gateSignalSound);
    type.Property("IsLeftPathChosen", &Self::IsLeftPathChosen);
    type.Operation("AreaTriggerEntered", &Self::AreaTriggerEntered);
    type.Operation("AreaTriggerLeft", &Self::AreaTriggerLeft);
    type.Operation("SetRailsHighlightTo", &Self::SetRailsHighlightTo);
}

void PathDecisionComplex::OnCreated() {
    Log::Info("__________ AWAKE __________");
    ResetChoice();
}

void PathDecisionComplex::OnActivated() {
    Log::Info("_________ ON ENABLEW __________");
    // A junction that is switched off and on again forgets the player's choice. The reset precedes
    // Wake, so the gates are sent the default side.
    ResetChoice();
    Wake();
}

void PathDecisionComplex::OnStarted() {
    Log::Info("__________ start __________");
    Wake();
    // Goes to the rail list directly, without SetUserChoice, so no branch glows before the engine
    // comes near.
    UpdateAvailableRails(GetUserChoice(), GetOtherRail());
}

void PathDecisionComplex::ResetChoice() {
    isOpenLeft = defaultLeftOpen;
    chosenPath = GetUserChoice();
    UpdateLever();
}

void PathDecisionComplex::Wake() {
    UpdateAnimators();
    StartRoutine(SignalForAttention());
    // The lever is optional; without one, taps must reach OnTappedGate some other way.
    if (lever) lever->Finished().AddListener({this, &PathDecisionComplex::UpdateGateFromLevel});
}

TimedRoutine PathDecisionComplex::SignalForAttention() {
    while (true) {
        // Waits first, so with the default of 8 seconds the signals come at 8, 16 and 24 seconds
        // after the start.
        co_await Seconds(secondsBetweenSignals);
        gateLeftAnimator->SetTrigger("Signaling");
        gateRightAnimator->SetTrigger("Signaling");
        if (lever) lever->SignalTrigger();
        PlayHere(gateSignalSound);
    }
}

void PathDecisionComplex::PlayHere(const std::string& group) const {
    // An empty name means that no sound has been set for this event.
    if (!group.empty()) Audio::Get().PlayAt(group, GetTransform());
}

void PathDecisionComplex::OnZoneEnter(Collider& other) {
    if (IsOtherColliderTrain(other) && !Engine().IsTravelingBackwards()) SetUserChoice();
}

void PathDecisionComplex::OnTappedGate() {
    // Switching now could take the segment under the engine out of the rail list, so the tap is
    // refused and the choice stays.
    if (IsEngineOn(choiceLeft) || IsEngineOn(choiceRight)) {
        if (lever) lever->LeverUnableToUse(isOpenLeft);
        return;
    }
    isOpenLeft = !isOpenLeft;
    // If the new side has no branch, the lever has not been moved yet. When the tap came from the
    // lever, its finished event sets the choice back: left flips to right here, and
    // UpdateGateFromLevel reads left again.
    if (!GetUserChoice()) return;
    UpdateLever();
    UpdateAnimators();
    PlayHere(isOpenLeft ? gateOpenSound : gateCloseSound);
    SetUserChoice();
}

void PathDecisionComplex::SetUserChoice() {
    chosenPath = GetUserChoice();
    // With the engine already on the chosen branch, neither the glow nor the rail list is touched.
    if (IsEngineOn(chosenPath)) return;
    const Ref<TrainRails> other = GetOtherRail();
    if (other) other->SetHighlighted(false);
    if (chosenPath) chosenPath->SetHighlighted(true);
    UpdateAvailableRails(chosenPath, other);
}

void PathDecisionComplex::UpdateGateFromLevel() {
    // After a normal tap the lever already agrees with the choice, so this changes nothing; it
    // matters when the two differ.
    isOpenLeft = lever->IsCurrentDirectionLeft();
    UpdateAnimators();
    SetUserChoice();
}

void PathDecisionComplex::UpdateAnimators() {
    gateLeftAnimator->SetTrigger(isOpenLeft ? gateOpenTrigger : gateCloseTrigger);
    // The right gate gets the opposite trigger, so one gate opens as the other closes.
    gateRightAnimator->SetTrigger(isOpenLeft ? gateCloseTrigger : gateOpenTrigger);
}

void PathDecisionComplex::UpdateLever() {
    if (lever) lever->SetCurrentDirectionLeft(isOpenLeft);
}

void PathDecisionComplex::UpdateAvailableRails(Ref<TrainRails> chosen, Ref<TrainRails> otherPath) {
    // The chosen branch is added before the other is removed, so at no point does the switch leave
    // both out. The other may be empty.
    journeyController->AddRailSegment(chosen);
    if (otherPath) journeyController->RemoveRailSegment(otherPath);
}

void PathDecisionComplex::SetRailsHighlightTo(bool) {
    chosenPath = GetUserChoice();
    if (choiceLeft) choiceLeft->SetHighlighted(false);
    if (choiceRight) choiceRight->SetHighlighted(false);
}

void PathDecisionComplex::AreaTriggerEntered() {
    // Set even for an engine facing the other way; AreaTriggerLeft sets it back in either case.
    areaTrigger->SetRadius(areaTriggerIncreasedRadius);
    // Tests where the engine faces, not how it moves. With unit vectors, 60 degrees apart gives
    // 0.5 and goes on; 90 degrees gives 0 and stops here.
    if (Dot(Engine().GetTransform().Forward(), directionTransform->Forward()) <= 0) return;

    if (chosenPath) chosenPath->SetHighlighted(true);
    if (shouldUseCinematicFocusPoints) {
        // With this option on, simpleCrossroad must be set, both here and on leaving.
        simpleCrossroad->OnEnteringCinematicFocusPoint();
    } else {
        journeyController->SetNewCameraFocusPoint(pathDecisionCameraFocusPoint);
    }
    if (gradualStop) gradualStop->TemporaryStopTrain();
}

void PathDecisionComplex::AreaTriggerLeft() {
    areaTrigger->SetRadius(areaTriggerNormalRadius);
    // There is no test of direction here, so the camera is also reset for an engine that was
    // turned away on entering.
    if (shouldUseCinematicFocusPoints) {
        simpleCrossroad->OnLeavingCinematicFocusPoint();
    } else {
        journeyController->ResetCameraFocusPoint();
    }
}
