/*
 * Turns a needle to the higher of two pressures, the engine's speed and the steam built up by
 * presses. Presses change steamPressure in a routine, and each frame smooths the needle after it
 * and shakes the element.
 */
#include "trains/controls/ThrottleLever.h"

#include "engine/math/SmoothDamp.h"
#include "engine/ui/RectTransform.h"

void ThrottleLever::Describe(TypeBuilder<ThrottleLever>& type) {
    type.Base<SteamGauge>();
    type.Field("needleRect", &ThrottleLever::needleRect);
    type.Field("needleAngleRange", &ThrottleLever::needleAngleRange);
    type.Operation("HandlePressed", &ThrottleLever::HandlePressed);
    type.Operation("HandleReleased", &ThrottleLever::HandleReleased);
}

void ThrottleLever::OnStarted() {
    SteamGauge::OnStarted();
    currentNeedleAngle = needleAngleRange.x;
}

void ThrottleLever::HandlePressed() {
    isPressed = true;
    StartRoutine(AddExtraPressure());
}

void ThrottleLever::OnFrame() {
    constexpr float ShakesPerSecond = 8;
    const float empty = needleAngleRange.x, full = needleAngleRange.y;
    const float pressure = std::max(Pace() * CruisingPressure, steamPressure);
    // Squaring keeps the needle low at small pressures: cruising gives 0.67, squared about 0.45,
    // which is near -51 degrees in the default range.
    const float target = Lerp(empty, full, pressure * pressure);
    // In the default range the angle falls as pressure rises, so the needle climbs with 0.2 and
    // sinks with 0.5.
    const float seconds = currentNeedleAngle < target ? 0.5f : 0.2f;
    currentNeedleAngle = SmoothDamp(currentNeedleAngle, target, needleAngleChangeVelocity, seconds, Time::DeltaTime());
    needleRect->GetTransform().SetEulerAngles({0, 0, currentNeedleAngle});

    AdvanceShake();
    // 0 up to two thirds of the range, 0.5 at five sixths, and 1 at the full end.
    const float intoLastThird = Clamp01(InverseLerp(empty, full, currentNeedleAngle) * 3 - 2);
    SetOffset(Tremble(ShakesPerSecond) * (steamPressureShakeMultiplier * intoLastThird));
}

TimedRoutine ThrottleLever::AddExtraPressure() {
    constexpr float PressurePerPress = 0.2f, HoldSeconds = 0.67f, LossPerSecond = 0.5f;
    const int id = ++extraPressureRoutineID;
    if (id % 3 == 0 && steamPressure < 0) RenewNoise();
    steamPressure = Clamp01(steamPressure + PressurePerPress);
    co_await Seconds(HoldSeconds);
    while (id == extraPressureRoutineID && steamPressure > 0) {
        steamPressure -= LossPerSecond * Time::DeltaTime();
        co_await NextFrame();
    }
}
