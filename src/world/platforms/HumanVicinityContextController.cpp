/*
 * Runs a passenger's side of a train's visit as a small state machine. Entering the zone starts
 * the attracting waves; OnFrame then watches the train's speed, going on to a cheer when it stands
 * still and to a farewell when it moves again. The cheering routine itself makes the step to
 * WavingFarewell, after its wait. Leaving the zone clears nearbyTrain, which keeps OnFrame from
 * doing anything until the next visit.
 */
#include "world/platforms/HumanVicinityContextController.h"

#include "engine/physics/Collider.h"
#include "trains/character/TrainCharacter.h"
#include "trains/face/LookingController.h"
#include "trains/voice/TrainCharacterUtterancesController.h"
#include "world/passengers/states/HumanStates.h"

namespace {

constexpr float SecondsBetweenWaves = 2;
constexpr float CheerSeconds = 4;
constexpr float FarewellSeconds = 4;
constexpr float TrainLookSeconds = 2.5f;

}  // namespace

void HumanVicinityContextController::Describe(TypeBuilder<HumanVicinityContextController>& type) {
    type.Field("person", &HumanVicinityContextController::person);
    type.Property("currentState", &HumanVicinityContextController::currentState);
}

void HumanVicinityContextController::OnCreated() {
    if (!person) person = GetComponentInParent<Human>();
}

void HumanVicinityContextController::OnZoneEnter(Collider& other) {
    const Ref<TrainCharacter> train = other.GetComponent<TrainCharacter>();
    // A passenger who is held or seated as the train arrives starts no waving for that entry.
    if (!train || !IsPersonFree()) return;
    nearbyTrain = train;
    TurnOffWavingToAttractTrainRoutine();
    // Leaving the zone does not stop the cheer, so one from the last visit may still be waiting.
    // Left running, it would set WavingFarewell in the middle of this visit.
    TurnOffCheeringRoutine();
    TurnOffWavingFarewellRoutine();
    currentState = ContextState::WavingToAttractTrain;
    wavingToAttractTrainRoutine = StartRoutine(WavingToAttractTrainRoutine());
}

void HumanVicinityContextController::OnZoneExit(Collider& other) {
    if (!other.GetComponent<TrainCharacter>()) return;
    nearbyTrain = nullptr;
    currentState = ContextState::WaitingForTrainToGetNear;
    TurnOffWavingToAttractTrainRoutine();
    TurnOffWavingFarewellRoutine();
}

void HumanVicinityContextController::OnFrame() {
    if (!nearbyTrain) return;
    const bool isStanding = nearbyTrain->CurrentSpeed() == 0;
    // CelebrateStop changes the state, so a standing train is cheered once and not on every frame.
    if (currentState == ContextState::WavingToAttractTrain && isStanding) CelebrateStop();
    // A train that sets off 2 seconds into the cheer is waved off only after the full 4, as the
    // state does not change before then, and only if it is still in the zone.
    if (currentState == ContextState::WavingFarewell && !isStanding) WaveFarewell();
    // The rotation is left alone while the passenger is held or seated.
    if (IsPersonFree()) FollowTrainRound();
}

// Has no end of its own: it runs until TurnOffWavingToAttractTrainRoutine stops it.
TimedRoutine HumanVicinityContextController::WavingToAttractTrainRoutine() {
    Log::Info("{} waves to attract the train", person->Name());
    while (true) {
        // Looks for idleness every 2 seconds, so a wave still playing is not restarted and no
        // other state is cut short.
        if (person->IsIdle()) person->TrySetState(ThenIdle<WaveAttractState>());
        co_await Seconds(SecondsBetweenWaves);
    }
}

void HumanVicinityContextController::CelebrateStop() {
    currentState = ContextState::CheeringForStopping;
    // Otherwise the loop would start an attracting wave as soon as the cheer had gone back to
    // rest.
    TurnOffWavingToAttractTrainRoutine();
    nearbyTrain->GetLookingController()->SetTemporaryObjectOfInterest(person->GetTransform(), TrainLookSeconds);
    nearbyTrain->UtterancesController()->RequestUtteranceIfNotSpeaking(UtteranceRequest::HiFriend);
    cheeringRoutine = StartRoutine(CheeringRoutine());
}

// Neither the cheer nor the farewell may end a drag: the passenger would fall out of the child's hand.

TimedRoutine HumanVicinityContextController::CheeringRoutine() {
    Log::Info("{} cheers the train for stopping", person->Name());
    if (!person->IsDragging()) person->TrySetState(ThenIdle<CheeringState>());
    co_await Seconds(CheerSeconds);
    currentState = ContextState::WavingFarewell;
}

void HumanVicinityContextController::WaveFarewell() {
    // OnFrame calls this on every frame while the train moves away; the handle already held makes
    // the later calls do nothing.
    if (!wavingFarewellRoutine) wavingFarewellRoutine = StartRoutine(FarewellRoutine());
}

TimedRoutine HumanVicinityContextController::FarewellRoutine() {
    if (!person->IsDragging()) person->TrySetState(ThenIdle<WaveFarewellState>());
    co_await Seconds(FarewellSeconds);
}

void HumanVicinityContextController::TurnOffWavingFarewellRoutine() {
    if (wavingFarewellRoutine) wavingFarewellRoutine->Stop();
    // An empty handle is what allows a farewell on the next visit.
    wavingFarewellRoutine.reset();
}

// Positive when the train is on the +x side. nearbyTrain must be set, which OnFrame checks before
// it calls FollowTrainRound.
float HumanVicinityContextController::OffsetOfTrain() const {
    return nearbyTrain->GetTransform().Position().x - person->GetTransform().Position().x;
}

/// It changes sides only once the train is a unit past it, so that it does not flicker.
void HumanVicinityContextController::FollowTrainRound() {
    // Facing +x, the passenger turns only when the offset falls below -1; facing -x, only when it
    // reaches 1. At an offset of -0.5 either side is kept.
    const float facing = person->GetTransform().Forward().x >= 0 ? 1 : -1;
    person->GetTransform().SetRotation(LookRotation({OffsetOfTrain() >= -facing ? 1 : -1, 0, -1}));
}

// Only the side counts, not the distance: an offset of 5 is normalized to 1 before the backward
// axis is added. Call it only while nearbyTrain is set.
void HumanVicinityContextController::TurnToFaceTrain() {
    person->GetTransform().SetRotation(LookRotation(Normalized(Vec3(OffsetOfTrain(), 0, 0)) + Axis::Back));
}
