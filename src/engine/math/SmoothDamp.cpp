/*
 * Moves a value towards a target like a damped spring. Step does the work for floats, vectors and
 * angles, reading the caller's velocity and writing back the new one for the next call.
 */
#include "engine/math/SmoothDamp.h"

#include <algorithm>

namespace {

template <class T>
T Step(T current, T target, T& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    // Keeps the frequency finite when `smoothTime` is zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);

    T offset = current - target;
    const float distance = glm::length(offset), reach = maxSpeed * smoothTime;
    // Shortening the offset limits the speed: at `maxSpeed` 10 and `smoothTime` 0.5, the spring
    // feels at most 5 units of distance.
    if (distance > reach) offset *= reach / distance;

    // With the decay, this is the spring's exact solution over the step, so long steps stay
    // stable.
    const T pull = (velocity + offset * frequency) * deltaTime;
    velocity = (velocity - pull * frequency) * decay;
    const T next = current - offset + (offset + pull) * decay;

    // Positive when `next` lies beyond the target as seen from `current`; the step then ends on
    // the target at rest.
    const bool overshoots = glm::dot(target - current, next - target) > 0;
    if (overshoots) velocity = T{};
    return overshoots ? target : next;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Aims at the nearest equivalent angle: from 350 to 10 it heads for 370, and the result is not
    // wrapped.
    return Step(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}
