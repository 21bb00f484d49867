/*
 * Polls the sensor each frame and, while it reports targets, sets the speed to 0 and input off
 * again, so nothing else can release the engine for longer than a frame.
 */
#include "trains/stops/TrainStopSensor.h"

#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

void TrainStopSensor::Describe(TypeBuilder<TrainStopSensor>& type) {
    type.InjectOptional(&TrainStopSensor::journeyController);
    type.Field("sensor", &TrainStopSensor::sensor);
    type.Property("hasFoundTarget", &TrainStopSensor::hasFoundTarget);
}

void TrainStopSensor::OnFrame() {
    targets = sensor->CollectSensorData();
    const Ref<TrainCharacter> engine = journeyController ? journeyController->GetTrainCharacter() : nullptr;
    if (!engine) return;

    if (!targets.empty()) {
        hasFoundTarget = true;
        engine->SetCurrentSpeed(0);
        engine->ToggleTrainInput(false);
        StartRoutine(ClearTargets());
    } else if (hasFoundTarget) {
        // `hasFoundTarget` limits this to the first empty frame after a sighting; otherwise it
        // would override, frame after frame, anyone else who had turned input off.
        engine->ToggleTrainInput(true);
        hasFoundTarget = false;
    }
}

TimedRoutine TrainStopSensor::ClearTargets() {
    co_await Seconds(clearTargetsDelay);
    targets.clear();
}
