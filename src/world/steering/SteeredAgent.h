/*
 * Declares an agent whose behaviours do not move it but add to a private force that
 * `UpdateBehavior` spends. A caller either sets `Behavior` and its target and lets the update
 * choose, or calls a behaviour directly beforehand, in which case the pushes add up.
 */
#pragma once

#include "world/steering/AgentObstacle.h"
#include "world/steering/BaseAgent.h"

namespace AISteeringSystem {

/// The older family's behaviours, which steer round every listed obstacle rather than the nearest. Whoever uses it
/// calls `UpdateBehavior` once a frame.
class SteeredAgent : public BaseAgent {
public:
    enum class SteeringBehavior { None, Seek, Arrive, Flee, Wander, Flock, FollowPath };
    using Agents = std::vector<Ref<SteeredAgent>>;
    using Obstacles = std::vector<Ref<AgentObstacle>>;

    static void Describe(TypeBuilder<SteeredAgent>& type);

    void UpdateBehavior() override;
    // Asks for full speed at any distance, so the agent does not slow down as it nears the point;
    // `Arrive` does.
    void Seek(Vec3 point) { steeringForce += ForceTowards(point, MaxSpeed); }
    void Arrive(Vec3 point);
    void Flee(Vec3 point);
    void Wander();
    void Flock(const Agents& agents);
    void FollowPath(const std::vector<Ref<Transform>>& path);

    bool IsInSight(const SteeredAgent& other) const;
    bool IsTooClose(const SteeredAgent& other) const;

    void AddObstacle(Ref<AgentObstacle> obstacle);
    void RemoveObstacle(Ref<AgentObstacle> obstacle) { std::erase(obstacles, obstacle); }
    void ClearObstacles() { obstacles.clear(); }
    void AddObstacles(const Obstacles& list);
    void RemoveObstacles(const Obstacles& list);
    void AddFlockingTarget(Ref<SteeredAgent> agent);
    void RemoveFlockingTarget(Ref<SteeredAgent> agent) { std::erase(flockingGroup, agent); }
    void AddFlockingTargets(const Agents& agents);
    void RemoveFlockingTargets(const Agents& agents);

    float MaxSteeringForce = 5;
    // The choice must match what is set: `Seek` and `Arrive` read `SeekTarget`, `Flee` reads
    // `FleeTarget` and `FollowPath` needs a `Path` with at least one point, none of which is
    // checked first.
    SteeringBehavior Behavior = SteeringBehavior::Wander;
    float AvoidDistance = 2;
    // Added to an obstacle's radius to give the reach to either side of the heading: a radius of 4
    // makes it 8.
    float AvoidBuffer = 4;
    float ArrivalThreshold = 2;
    Ref<Transform> SeekTarget;
    // Also limits the fleeing from flock neighbours, so it should not be less than
    // `TooCloseDistance`, or a near neighbour could cause wandering instead.
    float FleeDistance = 6;
    Ref<Transform> FleeTarget;
    float WanderDistance = 5;
    float WanderRadius = 0.5f;
    float WanderRange = 5;
    float InSightDistance = 6;
    float TooCloseDistance = 2;
    std::vector<Ref<Transform>> Path;
    float PathThreshold = 1;
    bool LoopPath = true;

private:
    void Avoid();
    Vec3 ForceTowards(Vec3 point, float speed) const {
        // The wanted velocity less the present one: at 2 along +x towards a point further along
        // +x, with a speed of 2, the force is zero.
        return Normalized(OnGround(point) - position) * speed - velocity;
    }

    Obstacles obstacles;
    Agents flockingGroup;
    float wanderAngle = 0;
    Vec3 steeringForce;  ///< Zero between updates.
    // Kept when `Path` is replaced, so a new path is taken up at the same index.
    std::size_t pathIndex = 0;
};

}  // namespace AISteeringSystem

using AISteeringSystem::SteeredAgent;
