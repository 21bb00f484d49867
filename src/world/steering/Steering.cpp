/*
 * Works out pushes and corrections from plain values and holds no state of its own. Agents use the
 * avoidance force before they move, the corrections of position after it, and `MoveObject` last,
 * to show the result.
 */
#include "world/steering/Steering.h"

#include <numbers>

#include "world/steering/SteeringUtils.h"

namespace AISteeringSystem::Steering {

Vec3 AvoidanceForce(Vec3 velocity, Vec3 offset, float radius, float buffer, float avoidDistance, float maxSpeed) {
    const Vec3 heading = Normalized(velocity);
    const float ahead = Dot(heading, offset);
    if (ahead <= 0 || ahead >= avoidDistance || Distance(heading * ahead, offset) >= radius + buffer) return {};
    Vec3 force = heading * maxSpeed;
    // Turns the push to the side away from the obstacle: heading along +x with the obstacle
    // towards +z, the sign is -1 and the push points to -z. Dead ahead gives +1, so a side is
    // still chosen.
    const float quarterTurn = float(SteeringExtensions::Sign(offset, velocity)) * std::numbers::pi_v<float> / 2;
    SteeringUtils::SetVectorAngle(force, SteeringExtensions::Angle(force) + quarterTurn);
    // Fades with distance: with `avoidDistance` 4, an obstacle 2 ahead gives 1 - 4 / 16 = 0.75 of
    // full strength.
    return force * (1 - ahead * ahead / (avoidDistance * avoidDistance));
}

void KeepOutOf(Vec3& position, Vec3 centre, float clearance) {
    const Vec3 away = position - centre;
    const float distance = Length(away);
    if (distance >= clearance) return;
    constexpr float Meeting = 1e-5f;
    // Almost at the centre there is no usable direction to divide out, so +x stands in.
    position = centre + (distance > Meeting ? away / distance : Vec3(1, 0, 0)) * clearance;
}

namespace {

void KeepWithin(float& place, float& speed, float min, float max, AgentBounds::EdgeBehavior edge) {
    if (place >= min && place <= max) return;
    const bool bounces = edge == AgentBounds::EdgeBehavior::Bounce;
    // Bouncing stops at the edge that was crossed, wrapping goes to the opposite one. Past `max`,
    // a bounce gives `max` and a wrap gives `min`.
    place = (place > max) == bounces ? max : min;
    if (bounces) speed = -speed;
}

}  // namespace

void KeepInBounds(Vec3& position, Vec3& velocity, const AgentBounds& bounds, AgentBounds::EdgeBehavior edge) {
    // The axes are handled apart, so leaving by a corner corrects both.
    KeepWithin(position.x, velocity.x, bounds.XMin(), bounds.XMax(), edge);
    KeepWithin(position.z, velocity.z, bounds.ZMin(), bounds.ZMax(), edge);
}

void MoveObject(Transform& body, Vec3 position, Vec3 velocity, float factor) {
    constexpr float Still = 1e-10f;  // squared speed
    body.SetPosition(position);
    // Without movement there is no direction to face, so the object keeps its rotation.
    if (SqrLength(velocity) < Still) return;
    body.SetRotation(Slerp(body.Rotation(), LookRotation(velocity), factor));
}

}  // namespace AISteeringSystem::Steering
