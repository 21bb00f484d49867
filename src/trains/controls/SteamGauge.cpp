/*
 * Turns the engine's speed into a pace and supplies the shake clock and offset its derived gauges
 * use. OnStarted records the resting position, and offsets are added to that rather than to the
 * current position, so shakes do not pile up; it must therefore run before the first SetOffset.
 */
#include "trains/controls/SteamGauge.h"

#include "engine/ui/RectTransform.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/movement/TrainMovementController.h"

void SteamGauge::Describe(TypeBuilder<SteamGauge>& type) {
    type.Inject(&SteamGauge::journeyController);
    type.Field("steamPressureShakeMultiplier", &SteamGauge::steamPressureShakeMultiplier);
}

void SteamGauge::OnStarted() {
    RenewNoise();
    thisRect = GetComponent<RectTransform>();
    initAnchoredPos = thisRect->AnchoredPosition();
}

TrainMovementController& SteamGauge::Train() const {
    return *journeyController->GetTrainCharacter()->GetTrainMovementController();
}

float SteamGauge::Pace() const {
    const float pace = Train().CurrentSpeed / Train().MaxSpeed();
    return pace > 0 ? pace : 0;
}

bool SteamGauge::AdvanceShake() {
    shakeTime += Time::DeltaTime();
    // Tested before the wrap: 0.9 plus a step of 0.2 gives 1.1, which reports true and leaves 0.1.
    const bool comesRound = shakeTime > 1;
    while (shakeTime > 1) shakeTime -= 1;
    return comesRound;
}

void SteamGauge::SetOffset(Vec2 offset) const { thisRect->SetAnchoredPosition(initAnchoredPos + offset); }

void SteamGauge::Release() {
    isPressed = false;
    needleAngleChangeVelocity /= 4;
}
