#pragma once

#include "world/steering/AgentBounds.h"

// The arithmetic that both families of agents share.
namespace AISteeringSystem::Steering {

/// The push away from one obstacle at `offset` (its centre less the agent's, on the ground), or zero when it lies
/// behind, beyond `avoidDistance`, or wider than `radius` + `buffer` off the agent's heading.
Vec3 AvoidanceForce(Vec3 velocity, Vec3 offset, float radius, float buffer, float avoidDistance, float maxSpeed);

/// Moves `position` straight out of the circle of `clearance` round `centre` (both on the ground), or along +x when the
/// two meet exactly.
void KeepOutOf(Vec3& position, Vec3 centre, float clearance);

/// Wraps round or bounces off the edges of `bounds`.
void KeepInBounds(Vec3& position, Vec3& velocity, const AgentBounds& bounds, AgentBounds::EdgeBehavior edge);

/// Puts the object at `position` and turns it a step of `factor` towards `velocity`, when that is not zero.
void MoveObject(Transform& body, Vec3 position, Vec3 velocity, float factor);

/// Calls the behaviour that `agent.Behavior` names, with the targets the agent holds. False for none.
template <class Agent, class Agents>
bool ApplyBehavior(Agent& agent, const Agents& flockingGroup) {
    using Behavior = typename Agent::SteeringBehavior;
    switch (agent.Behavior) {
        case Behavior::Seek: agent.Seek(agent.SeekTarget->Position()); return true;
        case Behavior::Arrive: agent.Arrive(agent.SeekTarget->Position()); return true;
        case Behavior::Flee: agent.Flee(agent.FleeTarget->Position()); return true;
        case Behavior::Wander: agent.Wander(); return true;
        case Behavior::Flock: agent.Flock(flockingGroup); return true;
        case Behavior::FollowPath: agent.FollowPath(agent.Path); return true;
        default: return false;
    }
}

}  // namespace AISteeringSystem::Steering
