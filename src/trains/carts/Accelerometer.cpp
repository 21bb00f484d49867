/*
 * Samples the object's position at intervals and turns the change of velocity between two samples
 * into a smoothed force.
 */
#include "trains/carts/Accelerometer.h"

#include "engine/base/Time.h"
#include "engine/math/SmoothDamp.h"
#include "trains/carts/Cart.h"

void Accelerometer::Describe(TypeBuilder<Accelerometer>& type) {
    type.Priority(Cart::FramePriority + 10);
    type.Field("smoothTime", &Accelerometer::smoothTime);
    type.Field("velocityCheckInterval", &Accelerometer::velocityCheckInterval);
    type.Property("GForce", &Accelerometer::GForce);
    type.Property("Velocity", &Accelerometer::Velocity);
}

void Accelerometer::OnLateFrame() {
    velocityCheckTimer += Time::DeltaTime();
    // The test for zero prevents a division by zero when time stands still and the interval is
    // zero.
    if (velocityCheckTimer < velocityCheckInterval || velocityCheckTimer == 0) return;
    const Vec3 position = GetTransform().Position();
    const Vec3 prevVelocity = std::exchange(velocity, (position - prevPos) / velocityCheckTimer);
    // Slowing from 10 to 8 along the forward axis gives a z of 2, before smoothing.
    const Vec3 felt = GetTransform().InverseTransformDirection(prevVelocity - velocity);
    gForce = SmoothDamp(gForce, felt, gForceChangeVelocity, smoothTime, Time::DeltaTime());
    prevPos = position;
    velocityCheckTimer = 0;
}
