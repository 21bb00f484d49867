/*
 * Takes input from the child, starts the braking effect and sends the engine travelling to the
 * nearest rails. Arrival calls `ResumeControl`, while a routine watches for the travel to end in
 * any way. `hasStoppedTrain` blocks another run until `ResetStopInteraction`.
 */
#include "trains/stops/TrainGradualStopInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/movement/TrainMovementController.h"

void TrainGradualStopInteraction::Describe(TypeBuilder<TrainGradualStopInteraction>& type) {
    using Self = TrainGradualStopInteraction;
    type.Inject(&Self::journeyController);
    type.Field("OnStopTrainEntered", &Self::OnStopTrainEntered);
    type.Property("hasStoppedTrain", &Self::hasStoppedTrain);
    type.Operation("TemporaryStopTrain", &Self::TemporaryStopTrain);
    type.Operation("ResetStopInteraction", &Self::ResetStopInteraction);
}

TrainCharacter& TrainGradualStopInteraction::Engine() const { return *journeyController->GetTrainCharacter(); }

void TrainGradualStopInteraction::TemporaryStopTrain() {
    if (hasStoppedTrain) return;
    hasStoppedTrain = true;
    OnStopTrainEntered.Invoke();
    Engine().ToggleTrainInputWithoutHold(false);

    // Before the travel, which may arrive at once and end it.
    Engine().GetTrainMovementController()->HandleFakeBreakingStart();
    if (SetOff()) {
        KeepCrawling();
        Engine().GetAnimator()->SetTrigger("SteamBurst");
        // On a normal arrival both this routine and `ResumeControl` end the braking, so
        // `HandleFakeBreakingEnd` must bear being called twice.
        StartRoutine(BrakeWhileTravelling());
    } else if (Engine().GetTrainMovementController()->HoldValue()) {
        // Whoever holds the engine gives control back.
        Engine().GetTrainMovementController()->HandleFakeBreakingEnd();
    } else {
        // No travel began, so no arrival will call this, and the input taken above has to be given
        // back here.
        ResumeControl();
    }
}

bool TrainGradualStopInteraction::SetOff() {
    TrainMovementController& movement = *Engine().GetTrainMovementController();
    const RailPoint spot = TrainRails::ClosestPointInRails(*movement.RailSegments(), GetTransform().Position());
    // Null rails mean there was no segment to go to, and the travel is then not tried.
    return spot.rails && movement.TravelTo(spot.rails, spot.t, {this, &TrainGradualStopInteraction::ResumeControl});
}

void TrainGradualStopInteraction::KeepCrawling() {
    constexpr float SlowestSpeed = 2;
    const float speed = Engine().CurrentSpeed();
    // Lifts a slow engine to the least speed and keeps its direction: 0.5 becomes 2 and -1.2
    // becomes -2. An engine at rest is left at 0.
    if (speed != 0 && std::abs(speed) < SlowestSpeed) Engine().SetCurrentSpeed(Sign(speed) * SlowestSpeed);
}

/// A travel that is cancelled never calls back.
TimedRoutine TrainGradualStopInteraction::BrakeWhileTravelling() {
    // Held across frames and tested again after each wait, since the controller may be gone by
    // then. A cancelled travel gets its braking ended here, but not its input back.
    const Ref<TrainMovementController> movement = Engine().GetTrainMovementController();
    while (movement && movement->IsTravelling()) co_await NextFrame();
    if (movement) movement->HandleFakeBreakingEnd();
}

void TrainGradualStopInteraction::ResumeControl() {
    Engine().GetTrainMovementController()->HandleFakeBreakingEnd();
    Audio::Get().PlayAt("cgv_global_sfx_train_breaking_end", GetTransform());
    Engine().ToggleTrainInput(true);
}
