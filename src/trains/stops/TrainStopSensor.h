#pragma once

#include "input/interactions/RaycastSensor.h"

class JourneyController;

/// Holds the engine for as long as its sensor sees anything.
class TrainStopSensor : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainStopSensor>& type);

private:
    static constexpr float clearTargetsDelay = 0.2f;

    void OnFrame() override;
    TimedRoutine ClearTargets();

    Ref<JourneyController> journeyController;  ///< Null in the menu and in creator mode.
    Ref<RaycastSensor> sensor;
    std::vector<CGV::Sensors::SensorData> targets;
    bool hasFoundTarget = false;
};
