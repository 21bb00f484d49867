/*
 * Stops the engine at once when something enters the zone, or when an operation asks for it.
 * `CanStopTrain` governs the zone alone, while `hasStoppedTrain` makes either kind of stop act
 * once until `ResetStopCollider`.
 */
#include "trains/stops/TrainStopCollider.h"

#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

void TrainStopCollider::Describe(TypeBuilder<TrainStopCollider>& type) {
    type.Inject(&TrainStopCollider::journeyController);
    type.Field("OnStopTrainEntered", &TrainStopCollider::OnStopTrainEntered);
    type.Field("CanStopTrain", &TrainStopCollider::CanStopTrain);
    type.Property("hasStoppedTrain", &TrainStopCollider::hasStoppedTrain);
    type.Operation("StopTrain", &TrainStopCollider::StopTrain);
    type.Operation("TemporaryStopTrain", &TrainStopCollider::TemporaryStopTrain);
    type.Operation("AllowTrainToMove", &TrainStopCollider::AllowTrainToMove);
    type.Operation("ResetStopCollider", &TrainStopCollider::ResetStopCollider);
    type.Operation("DisallowTrainToMove", &TrainStopCollider::DisallowTrainToMove);
}

void TrainStopCollider::OnZoneEnter(Collider&) {
    if (CanStopTrain) StopTrain();
}

void TrainStopCollider::StopTrain() {
    if (hasStoppedTrain) return;
    TakeEffect();
    // Input goes off last, after the listeners have run and the speed is 0.
    journeyController->GetTrainCharacter()->ToggleTrainInput(false);
}

void TrainStopCollider::TemporaryStopTrain() {
    if (hasStoppedTrain) return;
    Log::Info("Train stop started");
    TakeEffect();
}

void TrainStopCollider::TakeEffect() {
    // Set before the event, so a listener that asks for a stop again returns at once instead of
    // recursing.
    hasStoppedTrain = true;
    OnStopTrainEntered.Invoke();
    journeyController->GetTrainCharacter()->SetCurrentSpeed(0);
}

void TrainStopCollider::AllowTrainToMove() {
    // `hasStoppedTrain` stays as it is, so after a stop even a direct `StopTrain` does nothing
    // until the reset.
    CanStopTrain = false;
    journeyController->GetTrainCharacter()->ToggleTrainInput(true);
}

void TrainStopCollider::ResetStopCollider() {
    CanStopTrain = true;
    hasStoppedTrain = false;
}
