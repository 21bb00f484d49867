/*
 * Carries out one step of motion from the velocity that a derived class or caller has set: cap,
 * move, keep in bounds, then write the result to the transform.
 */
#include "world/steering/BaseAgent.h"

#include "world/steering/Steering.h"
#include "world/steering/SteeringUtils.h"

namespace AISteeringSystem {

void BaseAgent::Describe(TypeBuilder<BaseAgent>& type) {
    type.Field("Bounds", &BaseAgent::Bounds);
    type.Field("edgeBehavior", &BaseAgent::edgeBehavior);
    type.Field("Mass", &BaseAgent::Mass);
    type.Field("MaxSpeed", &BaseAgent::MaxSpeed);
    type.Field("TurnSpeed", &BaseAgent::TurnSpeed);
    type.Field("GroundY", &BaseAgent::GroundY);
    type.Field("IgnoreBounds", &BaseAgent::IgnoreBounds);
    type.Property("velocity", &BaseAgent::velocity);
    type.Property("position", &BaseAgent::position);
}

void BaseAgent::UpdateBehavior() {
    // Capped before the move, so a step is no longer than `MaxSpeed` times the frame time: 0.04 at
    // speed 2 and 0.02 s.
    SteeringUtils::TruncateVector(velocity, MaxSpeed);
    position += velocity * Time::DeltaTime();
    // Corrects the new position before it reaches the transform, so the object is not placed
    // beyond an edge.
    if (!IgnoreBounds && Bounds) Steering::KeepInBounds(position, velocity, *Bounds, edgeBehavior);
    Steering::MoveObject(GetTransform(), position, velocity, Time::DeltaTime() * TurnSpeed);
}

void BaseAgent::ResetVelocityAndPosition(Vec3 newVelocity, Vec3 newPosition) {
    velocity = newVelocity;
    SetPosition(newPosition);
}

}  // namespace AISteeringSystem
