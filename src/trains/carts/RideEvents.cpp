/*
 * Samples the accelerometer once per physics step and turns changes in the reading into scene
 * events. The order within a step matters: events are rearmed first, then jolts, pace and slopes
 * are judged, and prevGForce is overwritten last because rearming and jolts compare against the
 * previous step. Subclasses supply the slope limits, while the jolt limits live here.
 */
#include "trains/carts/RideEvents.h"

#include "engine/base/Time.h"
#include "trains/carts/Accelerometer.h"

void RideEvents::Describe(TypeBuilder<RideEvents>& type) {
    type.Field("OnJerkFWD", &RideEvents::OnJerkFWD);
    type.Field("OnJerkBack", &RideEvents::OnJerkBack);
    type.Field("OnCompression", &RideEvents::OnCompression);
    type.Field("OnSuccessfullHillClimb", &RideEvents::OnSuccessfullHillClimb);
    type.Field("OnDownHillSpeedUpFWD", &RideEvents::OnDownHillSpeedUpFWD);
    type.Field("OnDownHillSpeedUpBack", &RideEvents::OnDownHillSpeedUpBack);
    type.Field("jerkSensitivity", &RideEvents::jerkSensitivity);
}

void RideEvents::OnCreated() { accelerometer = GetComponent<Accelerometer>(); }

// Gives the first step a real reading to compare with, so a cart that starts under load does not
// seem to jolt.
void RideEvents::OnStarted() { prevGForce = accelerometer->GForce(); }

void RideEvents::OnPhysicsStep() {
    const Vec3 forward = GetTransform().Forward();
    const Vec3 velocity = accelerometer->Velocity();
    const Ride ride{forward.y, accelerometer->GForce(), Length(velocity), Dot(velocity, forward) > 0};
    Rearm(ride);
    FeelJolts(ride.gForce);
    FeelPace(ride);
    if (ride.isMovingForward) {
        FeelClimb(ride);
        if (IsPlunging(ride)) FireOnce(OnDownHillSpeedUpFWD, downhillCheerReset);
    } else if (IsSlidingBack(ride)) {
        FireOnce(OnDownHillSpeedUpBack, slidingBackScareReset);
    }
    prevGForce = ride.gForce;
}

void RideEvents::FireOnce(const SceneEvent<>& event, bool& isArmed) {
    if (std::exchange(isArmed, false)) event.Invoke();
}

void RideEvents::Rearm(const Ride& ride) {
    constexpr float NoJerk = 0.1f, NoBump = 0.05f;
    // A change of sign rearms too: from 0.8 to -0.7 in one step, OnJerkBack can follow OnJerkFWD
    // without a pause near zero.
    if (std::abs(ride.gForce.z) < NoJerk || ride.gForce.z * prevGForce.z < 0) jerkReset = true;
    if (IsCalm(ride)) downhillCheerReset = slidingBackScareReset = true;
    if (std::abs(ride.gForce.y) < NoBump) compressionReset = true;
}

void RideEvents::FeelJolts(Vec3 gForce) {
    constexpr float Squashed = -1;
    // Only the step that crosses the limit counts: at 0.67, going from -0.5 to -0.8 fires, staying
    // at -0.8 does not.
    if (gForce.z < -jerkSensitivity && prevGForce.z >= -jerkSensitivity) FireOnce(OnJerkBack, jerkReset);
    if (gForce.z > jerkSensitivity && prevGForce.z <= jerkSensitivity) FireOnce(OnJerkFWD, jerkReset);
    if (gForce.y < Squashed && prevGForce.y >= Squashed) FireOnce(OnCompression, compressionReset);
}

void RideEvents::FeelClimb(const Ride& ride) {
    constexpr float ToilSeconds = 1, SecondsToTheTop = 3, NearlyLevel = 0.2f;
    // Toil has to last over a second to count. This runs only while the cart moves forward, so a
    // halt keeps the sum as it is.
    slopeEffortDuration = IsToiling(ride) ? slopeEffortDuration + Time::DeltaTime() : 0;
    if (slopeEffortDuration > ToilSeconds) timeOfLastSlopeEffort = Time::Now();
    if (ride.climb <= 0 || ride.climb >= NearlyLevel || Time::Now() - timeOfLastSlopeEffort >= SecondsToTheTop) return;
    // Forgets the effort, so one hill gives one event. Toil last seen at 20 s and a climb of 0.15
    // at 22 s fire it; a step later the gap is over 10000 s.
    timeOfLastSlopeEffort = LongAgo;
    OnSuccessfullHillClimb.Invoke();
}
