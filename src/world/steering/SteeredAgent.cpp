/*
 * Steers by adding up pushes. The behaviours and the avoidance of obstacles add to one shared
 * `steeringForce`, which `UpdateBehavior` caps, turns into a change of velocity and clears, before
 * the base class moves the object. `Flee` and `Flock` fall back on `Wander` when there is nothing
 * near enough to react to. The lists of obstacles and flock members are kept free of duplicates as
 * they are added to.
 */
#include "world/steering/SteeredAgent.h"

#include "engine/math/Random.h"
#include "world/steering/Steering.h"
#include "world/steering/SteeringUtils.h"

namespace AISteeringSystem {

void SteeredAgent::Describe(TypeBuilder<SteeredAgent>& type) {
    using Self = SteeredAgent;
    type.Base<BaseAgent>();
    type.Field("MaxSteeringForce", &Self::MaxSteeringForce);
    type.Field("Behavior", &Self::Behavior);
    type.Field("AvoidDistance", &Self::AvoidDistance);
    type.Field("AvoidBuffer", &Self::AvoidBuffer);
    type.Field("obstacles", &Self::obstacles);
    type.Field("ArrivalThreshold", &Self::ArrivalThreshold);
    type.Field("SeekTarget", &Self::SeekTarget);
    type.Field("FleeDistance", &Self::FleeDistance);
    type.Field("FleeTarget", &Self::FleeTarget);
    type.Field("WanderDistance", &Self::WanderDistance);
    type.Field("WanderRadius", &Self::WanderRadius);
    type.Field("WanderRange", &Self::WanderRange);
    type.Field("InSightDistance", &Self::InSightDistance);
    type.Field("TooCloseDistance", &Self::TooCloseDistance);
    type.Field("flockingGroup", &Self::flockingGroup);
    type.Field("Path", &Self::Path);
    type.Field("PathThreshold", &Self::PathThreshold);
    type.Field("LoopPath", &Self::LoopPath);
}

void SteeredAgent::UpdateBehavior() {
    if (!Steering::ApplyBehavior(*this, flockingGroup)) velocity = {};
    Avoid();
    // Capped only after both the behaviour and the avoidance have been added, so the two share one
    // limit.
    SteeringUtils::TruncateVector(steeringForce, MaxSteeringForce);
    // Taking the force also resets it; otherwise each update would add to the pushes of the last.
    // A force of 4 changes the velocity by 4 at mass 1 and by 2 at mass 2.
    velocity += std::exchange(steeringForce, Vec3()) / Mass;
    BaseAgent::UpdateBehavior();
}

void SteeredAgent::Avoid() {
    for (const Ref<AgentObstacle>& obstacle : obstacles) {
        // An entry may be empty, for instance where a described list has an unfilled slot.
        if (!obstacle) continue;
        const Vec3 offset = OnGround(obstacle->GetTransform().Position() - position);
        steeringForce +=
            Steering::AvoidanceForce(velocity, offset, obstacle->Radius(), AvoidBuffer, AvoidDistance, MaxSpeed);
    }
}

void SteeredAgent::Arrive(Vec3 point) {
    const float distance = Distance(position, OnGround(point));
    // Within `ArrivalThreshold` the wanted speed falls in proportion to the distance: with a top
    // speed of 2 and a threshold of 2, it is 0.5 at a distance of 0.5. At the threshold both
    // branches give `MaxSpeed`, so there is no jump.
    steeringForce +=
        ForceTowards(point, distance <= ArrivalThreshold ? MaxSpeed * distance / ArrivalThreshold : MaxSpeed);
}

void SteeredAgent::Flee(Vec3 point) {
    // The point is put on the agent's level first, so its height does not count. At exactly
    // `FleeDistance` the agent still flees.
    if (Distance(position, OnGround(point)) > FleeDistance) return Wander();
    steeringForce -= ForceTowards(point, MaxSpeed);
}

void SteeredAgent::Wander() {
    Vec3 offset;
    SteeringUtils::SetPolar(offset, wanderAngle, WanderRadius);
    // A strong push along the heading plus a small one in a drifting direction gives a gentle
    // weave. `wanderAngle` is measured from +x, not from the heading.
    steeringForce += Normalized(velocity) * WanderDistance + offset;
    // Taking off half the range lets the angle drift either way: with a range of 5, a draw of 0.5
    // leaves it alone and one of 0.1 turns it by -2 radians.
    wanderAngle += Random::Value() * WanderRange - WanderRange * 0.5f;
}

void SteeredAgent::Flock(const Agents& agents) {
    Vec3 sumVelocity = velocity, sumPosition;
    int count = 0;
    for (const Ref<SteeredAgent>& other : agents) {
        if (!other || other == this || !IsInSight(*other)) continue;
        // Adds its push to the force at once, and the neighbour still counts below.
        if (IsTooClose(*other)) Flee(other->position);
        ++count;
        sumVelocity += other->velocity;
        sumPosition += other->position;
    }
    // Leaves before the divisions by `count`.
    if (count == 0) return Wander();
    Seek(sumPosition / float(count));
    steeringForce += sumVelocity / float(count) - velocity;
}

void SteeredAgent::FollowPath(const std::vector<Ref<Transform>>& path) {
    const Vec3 waypoint = path.at(pathIndex)->Position();
    const auto goesOn = [&] { return pathIndex + 1 < path.size() || LoopPath; };
    // With three waypoints and `LoopPath`, index 2 goes on to (2 + 1) % 3 = 0. Without it the
    // index stays at 2 and the agent arrives there.
    if (Distance(position, waypoint) < PathThreshold && goesOn()) pathIndex = (pathIndex + 1) % path.size();
    goesOn() ? Seek(waypoint) : Arrive(waypoint);
}

bool SteeredAgent::IsInSight(const SteeredAgent& other) const {
    const Vec3 offset = other.position - position;
    // A product of zero is allowed, so one exactly abreast is seen: heading along +x, an offset of
    // (0, 0, 3) is in sight and (-1, 0, 3) is not.
    return Length(offset) <= InSightDistance && Dot(Normalized(velocity), offset) >= 0;
}

bool SteeredAgent::IsTooClose(const SteeredAgent& other) const {
    return Distance(position, other.position) < TooCloseDistance;
}

void SteeredAgent::AddObstacle(Ref<AgentObstacle> obstacle) {
    if (std::ranges::count(obstacles, obstacle) == 0) obstacles.push_back(obstacle);
}

void SteeredAgent::AddObstacles(const Obstacles& list) {
    Obstacles united;
    // Going through the present list as well also drops duplicates it already held: {A, B, B} with
    // {B, C} gives {A, B, C}, in order of first appearance. `as_const` gives both pointers the
    // same type, which the braced list needs.
    for (const Obstacles* each : {&std::as_const(obstacles), &list}) {
        for (const Ref<AgentObstacle>& obstacle : *each) {
            if (std::ranges::count(united, obstacle) == 0) united.push_back(obstacle);
        }
    }
    // Replaced only once the loop is done, as `list` may be this very list.
    obstacles = std::move(united);
}

void SteeredAgent::RemoveObstacles(const Obstacles& list) {
    std::erase_if(obstacles, [&](const Ref<AgentObstacle>& each) { return std::ranges::count(list, each) > 0; });
}

void SteeredAgent::AddFlockingTarget(Ref<SteeredAgent> agent) {
    if (std::ranges::count(flockingGroup, agent) == 0) flockingGroup.push_back(agent);
}

void SteeredAgent::AddFlockingTargets(const Agents& agents) {
    for (const Ref<SteeredAgent>& agent : agents) AddFlockingTarget(agent);
}

void SteeredAgent::RemoveFlockingTargets(const Agents& agents) {
    // Drops each listed agent in one pass; listed agents that are not in the group have no effect.
    std::erase_if(flockingGroup, [&](const Ref<SteeredAgent>& each) { return std::ranges::count(agents, each) > 0; });
}

}  // namespace AISteeringSystem
