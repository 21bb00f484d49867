#pragma once

#include "trains/controls/SteamGauge.h"

/// A needle that turns with the speed, and jumps a little with each press.
class ThrottleLever : public SteamGauge {
public:
    static void Describe(TypeBuilder<ThrottleLever>& type);

    ThrottleLever() : SteamGauge(20) {}

    void HandlePressed();
    void HandleReleased() { Release(); }

private:
    void OnStarted() override;
    void OnFrame() override;
    TimedRoutine AddExtraPressure();

    Ref<RectTransform> needleRect;
    Vec2 needleAngleRange{17, -135};  ///< Degrees, at no pressure and at full pressure.

    float currentNeedleAngle = 0;
    float steamPressure = 0;         ///< From presses alone.
    int extraPressureRoutineID = 0;  ///< Only the latest burst lets it out again.
};
