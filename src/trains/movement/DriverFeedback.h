#pragma once

#include "engine/scene/SceneComponent.h"

class JourneyCharacterUtteranceController;
class JourneyController;
class TrainCharacter;

/// How the journey's engine shows what the speed model does: steam, sounds, glances and voice.
/// Outside a journey only the sounds are left. A "pace" is a speed as a multiple of the cruising speed.
class DriverFeedback {
public:
    explicit DriverFeedback(SceneComponent& train) : train(train) {}

    void Connect(Ref<JourneyController> journey, Ref<JourneyCharacterUtteranceController> voice);

    /// Whether the journey has taken the train out of the child's hands.
    bool IsControlSwitchedOff() const;

    void SteamBurst() const;
    void Whistle() const;
    void StrainUphill();
    void LookAhead() const;
    void ShutEyes() const;

    void PlayBrakeRelease() const;
    void BeginBraking(float pace);
    void KeepBraking() { reliefUtteranceFired = false; }
    /// In each braking step at a crawl.
    void ComeToRest(float speed, float paceWhenBraked);

    /// In each step.
    void EnjoySpeed(float pace);
    void DoSpeedJoyUtterance();
    void CancelSpeedJoy() const { delayedSpeedJoyUtteranceRoutine.Stop(); }

private:
    /// Null outside a journey.
    Ref<TrainCharacter> PlayerEngine() const;
    void Trigger(const char* name) const;
    void LookAtCamera() const;

    SceneComponent& train;
    Ref<JourneyController> journeyController;
    Ref<JourneyCharacterUtteranceController> journeyCharacterUtteranceController;
    Ref<TrainCharacter> obtainedTrainCharacter;

    bool reliefUtteranceFired = false;
    bool speedUtteranceFired = false;
    bool laughedWhithLastSpeedUtterance = false;
    float timeOfLastSpeedJoyUtterance = -Infinity;
    float timeOfLastPushEffortUtterance = -Infinity;
    RoutineHandle delayedSpeedJoyUtteranceRoutine;
};
