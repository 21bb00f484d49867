/*
 * Holds what does not depend on how an agent is pushed along: choosing the behaviour, stepping
 * through a path, and judging and gathering neighbours. The movement itself is left to the derived
 * class through the virtual `Seek`, `Arrive`, `Flee` and `Wander`, which the methods here call.
 */
#include "world/steering/AiAgent.h"

#include "world/steering/SteeredAiAgent.h"
#include "world/steering/Steering.h"

void AiAgent::Describe(TypeBuilder<AiAgent>& type) {
    type.Field("MaxSpeed", &AiAgent::MaxSpeed);
    type.Field("GroundY", &AiAgent::GroundY);
    type.Field("stoppingDistance", &AiAgent::stoppingDistance);
    type.Field("Behavior", &AiAgent::Behavior);
    type.Field("SeekTarget", &AiAgent::SeekTarget);
    type.Field("FleeDistance", &AiAgent::FleeDistance);
    type.Field("FleeTarget", &AiAgent::FleeTarget);
    type.Field("InSightDistance", &AiAgent::InSightDistance);
    type.Field("TooCloseDistance", &AiAgent::TooCloseDistance);
    type.Field("flockingGroup", &AiAgent::flockingGroup);
    type.Field("Path", &AiAgent::Path);
    type.Field("PathThreshold", &AiAgent::PathThreshold);
    type.Field("LoopPath", &AiAgent::LoopPath);
}

void AiAgent::UpdateBehavior() {
    // `None` makes `ApplyBehavior` return false, and the agent then loses its speed at once
    // instead of coasting on.
    if (!AISteeringSystem::Steering::ApplyBehavior(*this, flockingGroup)) velocity = {};
}

void AiAgent::FollowPath(const std::vector<Ref<Transform>>& path) {
    // `at` throws when the path is empty, or when it has been swapped for one too short for the
    // index reached so far.
    const Vec3 waypoint = path.at(pathIndex)->Position();
    const auto goesOn = [&] { return pathIndex + 1 < path.size() || LoopPath; };
    // The waypoint was read before this step, so the agent steers at the old one until the next
    // update. Without `LoopPath` the index stays on the last point, where `goesOn` is false and
    // the agent arrives instead of seeking.
    if (Distance(position, waypoint) < PathThreshold && goesOn()) pathIndex = (pathIndex + 1) % path.size();
    goesOn() ? Seek(waypoint) : Arrive(waypoint);
}

void AiAgent::ResetVelocityAndPosition(Vec3 newVelocity, Vec3 newPosition) {
    velocity = newVelocity;
    SetPosition(newPosition);
}

void AiAgent::AddFlockingTarget(Ref<AiAgent> agent) {
    if (std::ranges::count(flockingGroup, agent) == 0) flockingGroup.push_back(agent);
}

bool AiAgent::IsInSight(const AiAgent& other) const {
    const Vec3 offset = other.position - position;
    return Length(offset) <= InSightDistance && Dot(Normalized(velocity), offset) >= 0;
}

AiAgent::Agents AiAgent::KeepWithNeighbours(const Agents& agents) {
    Agents neighbours;
    Vec3 sumPosition;
    for (const Ref<AiAgent>& other : agents) {
        if (!other.As<SteeredAiAgent>() || other == this || !IsInSight(*other)) continue;
        // A neighbour that is too close still counts towards the middle, so it both repels and
        // attracts.
        if (IsTooClose(*other)) Flee(other->position);
        sumPosition += other->position;
        neighbours.push_back(other);
    }
    // The empty case must be split off, as it would divide by zero. Neighbours at x = 2 and x = 4
    // make the agent seek x = 3; its own place is not counted.
    neighbours.empty() ? Wander() : Seek(sumPosition / float(neighbours.size()));
    return neighbours;
}
