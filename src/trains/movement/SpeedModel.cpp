/*
 * Works out the train's speed from the buttons and the slope. The button handlers mostly record
 * state and times, and the physics step turns these into CurrentSpeed, which the frame step then
 * uses to move the train. Alongside runs a smoothed effort value, positive when pushing and
 * negative when braking, that drives the face. While the train is held the speed stays frozen, but
 * effort and feedback carry on.
 */
#include "core/utils/Utils.h"
#include "engine/math/SmoothDamp.h"
#include "trains/movement/TrainMovementController.h"

namespace {

/// What a first press of go gives at once.
constexpr float StartingSpeed = 3;
/// Above this much effort, either way, the face shows it.
constexpr float VisibleStrain = 0.75f;

float SecondsSince(float time) { return Time::Now() - time; }

/// Takes `rate` a second off, down to nothing.
void Drain(float& amount, float rate) { amount = std::max(amount - rate * Time::DeltaTime(), 0.0f); }

}  // namespace

void TrainMovementController::HandleGoButtonPressed() {
    constexpr float PumpWindowSeconds = 1;
    if (feedback.IsControlSwitchedOff()) return;
    aimedDirection = Axis::Forward;
    throttleStartTime = Time::Now();
    // Pressing again within a second of letting go counts as pumping and adds acceleration. Any
    // other press lifts the speed to at least 3, even from rolling backwards.
    if (SecondsSince(throttleReleaseTime) < PumpWindowSeconds) {
        Pump();
    } else {
        CurrentSpeed = std::max(CurrentSpeed, StartingSpeed);
    }
    // The bonus comes on top of maxSpeed: with a maxSpeed of 4 the throttle can push up to 10.
    extraMaxSpeed = maxSpeed * 1.5f;
    holdingAccelerationButton = true;
    feedback.SteamBurst();
}

void TrainMovementController::Pump() {
    constexpr float EffortPerPump = 0.4f, MostEffort = 1.2f, SteepSlope = 0.25f;
    extraAcceleration = maxAcceleration * extraAccelerationMultiplier;
    // Builds on the smoothed effort rather than the old target, so pumps must follow quickly to
    // add up. From rest the first one gives 0.4, too little for the uphill strain.
    targetEffortForce = Clamp(effortForce + EffortPerPump, 0, MostEffort);
    if (CurrentSpeed < maxSpeed && targetEffortForce > 0.5f && slopeValue > SteepSlope) feedback.StrainUphill();
}

void TrainMovementController::HandleGoButtonReleased() {
    throttleReleaseTime = Time::Now();
    holdingAccelerationButton = false;
}

void TrainMovementController::HandleBreakButtonPressed() {
    holdingBreakButton = true;
    // Remembered because the stop is later judged by the speed at which braking began.
    initBreakingSpeed = CurrentSpeed;
    if (CurrentSpeed == 0) feedback.PlayBrakeRelease();
    feedback.SteamBurst();
}

void TrainMovementController::HandleFakeBreakingStart() {
    fakeBreaking = true;
    feedback.SteamBurst();
}

bool TrainMovementController::UIButtonAcceleration() const {
    // A short tap still counts as throttle for a minimum time while the train is slow.
    return holdingAccelerationButton ||
           (std::abs(CurrentSpeed) < StartingSpeed && SecondsSince(throttleStartTime) < minThrottleBlipTime);
}

void TrainMovementController::OnPhysicsStep() {
    constexpr float FastestBackwards = -10, FastestForwards = 20;
    if (!hold) {
        slopeValue = GetTransform().Forward().y;
        const bool isThrottleOpen = UIButtonAcceleration();
        DrainExtras();
        ApplyThrottle(isThrottleOpen);
        ApplySlope(isThrottleOpen);
        ApplyDrag();
        if (IsBreaking()) ApplyBrakes();
        // The fixed limits take over for fast trains: a maxSpeed of 4 allows -8 to 16, while 6
        // allows -10 to 20 instead of -12 to 24.
        CurrentSpeed =
            Clamp(CurrentSpeed, std::max(-2 * maxSpeed, FastestBackwards), std::min(4 * maxSpeed, FastestForwards));
    }
    feedback.EnjoySpeed(CurrentSpeed / maxSpeed);
    SmoothEffort();
    // Must come after ApplyBrakes, which compares with the previous step to find the first one of
    // braking.
    wasHoldingBreakButtonPrefFrame = IsBreaking();
}

void TrainMovementController::DrainExtras() {
    constexpr float PumpDecay = 10;
    // The bonus holds only in the first second of a press, and only if the last release was at
    // least 2 seconds ago.
    if (SecondsSince(throttleReleaseTime) < 2 || SecondsSince(throttleStartTime) > 1)
        Drain(extraMaxSpeed, breakingForce);
    Drain(extraAcceleration, PumpDecay);
}

void TrainMovementController::ApplyThrottle(bool isOpen) {
    const bool hasHeadroom = CurrentSpeed < maxSpeed + extraMaxSpeed;
    if (isOpen) {
        const float push = maxAcceleration + extraAcceleration;
        if (hasHeadroom) CurrentSpeed += push * Time::DeltaTime();
        // Part of the push outlives the throttle on a climb: a push of 2 on a slope of 0.2 leaves
        // 0.2, which then drains. Downhill it is negative and has no effect after release.
        throttleHangAcceleration = push * slopeValue * 0.5f;
    } else if (throttleHangAcceleration > 0) {
        if (hasHeadroom) CurrentSpeed += throttleHangAcceleration * Time::DeltaTime();
        Drain(throttleHangAcceleration, maxAcceleration);
    }
}

/// Under throttle a climb only holds the train back above a speed that falls with its steepness.
void TrainMovementController::ApplySlope(bool isThrottleOpen) {
    constexpr float DownhillPull = 30, UphillPull = 20;
    // With a maxSpeed of 10 and a slope of 0.5 this is 6.5; up to that speed an open throttle
    // climbs without loss.
    const float climbingSpeed = Utils::RemapValue(slopeValue, 0, 1, maxSpeed, 0.3f * maxSpeed);
    if (slopeValue > 0 && isThrottleOpen && CurrentSpeed <= climbingSpeed) return;
    // The slope is negative downhill, so subtracting speeds the train up. A standing train that
    // faces uphill starts to roll backwards.
    CurrentSpeed -= (slopeValue > 0 ? UphillPull : DownhillPull) * slopeValue * Time::DeltaTime();
}

void TrainMovementController::ApplyDrag() {
    constexpr float NearlyLevel = 0.05f;
    // Drag grows with pace: 1.25 times breakingForce at maxSpeed and twice at 1.5 times maxSpeed.
    const float haste = Utils::Normalize(std::abs(CurrentSpeed), 0.5f * maxSpeed, 1.5f * maxSpeed);
    const float loss = breakingForce * (1 + haste * haste) * Time::DeltaTime() * Sign(CurrentSpeed);
    CurrentSpeed -= loss;
    if (holdingAccelerationButton || holdingBreakButton) return;

    // `loss` has the sign of the old speed, so a negative product means that drag pushed the train
    // through zero. Without the stop it would jitter back and forth. The second test leaves slopes
    // alone, where the train should be free to roll.
    const bool crossedZero = loss * CurrentSpeed < 0;
    if (crossedZero || (std::abs(CurrentSpeed) < std::abs(loss) && std::abs(slopeValue) < NearlyLevel))
        CurrentSpeed = 0;
}

void TrainMovementController::ApplyBrakes() {
    feedback.CancelSpeedJoy();
    if (!wasHoldingBreakButtonPrefFrame) feedback.BeginBraking(std::abs(CurrentSpeed) / maxSpeed);
    // Braking without the button held gives the signs of braking but takes no speed off here.
    if (holdingBreakButton) CurrentSpeed -= emergencyBrakeForce * Time::DeltaTime() * Sign(CurrentSpeed);

    if (std::abs(CurrentSpeed) < 1) {
        feedback.ComeToRest(std::abs(CurrentSpeed), std::abs(initBreakingSpeed) / maxSpeed);
        // Snapping to zero below 1 keeps the strong brake from throwing the train into reverse.
        if (holdingBreakButton) CurrentSpeed = 0;
    } else {
        feedback.KeepBraking();
    }
    targetEffortForce = -CurrentSpeed / maxSpeed;
    if (effortForce < -VisibleStrain) feedback.ShutEyes();
}

void TrainMovementController::SmoothEffort() {
    // Effort builds up quickly and fades slowly.
    const float effortChangeSmoothTime = std::abs(targetEffortForce) > std::abs(effortForce) ? 0.075f : 0.3f;
    effortForce =
        SmoothDamp(effortForce, targetEffortForce, effortChangeVelocity, effortChangeSmoothTime, Time::DeltaTime());
    if (effortForce > VisibleStrain) feedback.LookAhead();
    // A push wears off by 1 a second unless pumping renews it.
    if (targetEffortForce > 0) targetEffortForce -= Time::DeltaTime();
}
