#pragma once

#include "engine/scene/SceneComponent.h"

/// Measures what a rider on its object feels.
class Accelerometer : public SceneComponent {
public:
    static void Describe(TypeBuilder<Accelerometer>& type);

    /// The velocity lost between two measurements, smoothed, in the object's frame: z is positive when braking.
    Vec3 GForce() const { return gForce; }
    Vec3 Velocity() const { return velocity; }

private:
    void OnStarted() override { prevPos = GetTransform().Position(); }
    void OnLateFrame() override;

    float smoothTime = 0.05f;
    float velocityCheckInterval = 0.05f;

    float velocityCheckTimer = 0;
    Vec3 prevPos;
    Vec3 velocity;
    Vec3 gForce;
    Vec3 gForceChangeVelocity;
};
