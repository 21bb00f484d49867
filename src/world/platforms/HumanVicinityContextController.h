#pragma once

#include "world/passengers/Human.h"

class TrainCharacter;

namespace CGV::Human {

/// The zone round a passenger on foot, who waves the train down, cheers if it stops, and waves as it leaves.
class HumanVicinityContextController : public SceneComponent {
public:
    enum class ContextState { WaitingForTrainToGetNear, WavingToAttractTrain, CheeringForStopping, WavingFarewell };

    static void Describe(TypeBuilder<HumanVicinityContextController>& type);

    void TurnOffWavingToAttractTrainRoutine() { wavingToAttractTrainRoutine.Stop(); }
    void TurnOffCheeringRoutine() { cheeringRoutine.Stop(); }
    void TurnOffWavingFarewellRoutine();
    /// Half-way between the train and the camera.
    void TurnToFaceTrain();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    bool IsPersonFree() const { return !person->IsDragging() && !person->IsAttached(); }
    float OffsetOfTrain() const;
    void CelebrateStop();
    void WaveFarewell();
    void FollowTrainRound();
    TimedRoutine WavingToAttractTrainRoutine();
    TimedRoutine CheeringRoutine();
    TimedRoutine FarewellRoutine();

    ContextState currentState = ContextState::WaitingForTrainToGetNear;
    Ref<TrainCharacter> nearbyTrain;
    Ref<Human> person;  ///< By default the one on or above this object.
    RoutineHandle wavingToAttractTrainRoutine;
    RoutineHandle cheeringRoutine;
    /// Kept once it has started, even after it has ended, so that the train is waved off once a visit.
    std::optional<RoutineHandle> wavingFarewellRoutine;
};

}  // namespace CGV::Human

using CGV::Human::HumanVicinityContextController;
