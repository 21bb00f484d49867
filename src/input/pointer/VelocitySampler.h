#pragma once

#include "engine/base/Time.h"
#include "engine/math/Vector.h"

/// A dragged object's velocity, measured over a few frames at a time so that it does not jitter.
class VelocitySampler {
public:
    Vec3 Velocity() const { return velocity; }

    void Reset(Vec3 position) { *this = VelocitySampler(position); }

    /// Once a frame.
    void Sample(Vec3 position) {
        constexpr float SampleSeconds = 0.05f;
        if (timer > SampleSeconds) {
            velocity = (position - lastPosition) / timer;
            lastPosition = position;
            timer = 0;
        }
        timer += Time::DeltaTime();
    }

    explicit VelocitySampler(Vec3 position = {}) : lastPosition(position) {}

private:
    Vec3 velocity;
    Vec3 lastPosition;
    float timer = 0;
};
