/*
 * Declares the agent that animals use. The base class picks a behaviour, the overrides here add
 * its push to `steeringForce`, and the update adds avoidance, caps the sum, divides it by `Mass`
 * and moves the object. The obstacle list serves twice: the nearest entry bends the course, and
 * entries that are animals are also kept at a distance.
 */
#pragma once

#include "engine/math/Bounds.h"
#include "world/steering/AgentBounds.h"
#include "world/steering/AgentObstacle.h"
#include "world/steering/AiAgent.h"
#include "world/steering/SteeringUtils.h"

namespace AISteeringSystem {

/// An agent with mass, pushed along by its behaviour and away from the nearest obstacle, that keeps clear of the other
/// animals among its obstacles.
class SteeredAiAgent : public AiAgent {
public:
    /// The same helpers as the library's, for code that reaches them through the agent.
    struct SteeringUtils {
        // Inside this class the plain name `SteeringUtils` means this struct, so the namespace
        // must be spelled out to reach the functions it wraps, and those it lacks, such as
        // `SetPolar`.
        static void SetVectorAngle(Vec3& v, float angle) { AISteeringSystem::SteeringUtils::SetVectorAngle(v, angle); }
        static void TruncateVector(Vec3& v, float max) { AISteeringSystem::SteeringUtils::TruncateVector(v, max); }
        static void SetVectorMagnitude(Vec3& v, float m) { AISteeringSystem::SteeringUtils::SetVectorMagnitude(v, m); }
    };

    static void Describe(TypeBuilder<SteeredAiAgent>& type);
    // The leading `::` is needed because `Bounds` inside the class is the field below.
    static bool IsInsideBounds(Vec3 point, const ::Bounds& box) { return box.Contains(point); }

    void UpdateBehavior() override;
    void Seek(Vec3 point) override { steeringForce += ForceTowards(point, MaxSpeed); }
    void Arrive(Vec3 point) override;
    void Flee(Vec3 point) override;
    void Wander() override;
    void Flock(const Agents& agents) override;

    void AddObstacle(Ref<AgentObstacle> obstacle);
    void RemoveObstacle(Ref<AgentObstacle> obstacle) { std::erase(obstacles, obstacle); }
    void ClearObstacles() { obstacles.clear(); }
    void AddObstacles(const auto& list) {
        for (const auto& obstacle : list) AddObstacle(obstacle);
    }
    void RemoveObstacles(const auto& list) {
        for (const auto& obstacle : list) RemoveObstacle(obstacle);
    }

    // Must be set before `UpdateBehavior` runs unless `IgnoreBounds` is true, as it is
    // dereferenced without a check.
    Ref<AgentBounds> Bounds;
    AgentBounds::EdgeBehavior EdgeBehavior = AgentBounds::EdgeBehavior::Bounce;
    bool IgnoreBounds = false;
    // With a force capped at 5, a mass of 5 lets the velocity change by at most 1 per update.
    float Mass = 5;
    float TurnSpeed = 5;
    float MaxSteeringForce = 5;
    float AvoidDistance = 4;
    float AvoidBuffer = 1.5f;
    float ArrivalThreshold = 2;
    float WanderDistance = 5;
    float WanderRadius = 0.5f;
    float WanderRange = 5;

private:
    // The update writes `position` to the transform, so it has to start from where the object was
    // placed.
    void OnStarted() override { SetPosition(GetTransform().Position()); }

    Vec3 ForceTowards(Vec3 point, float speed) const {
        return Normalized(OnGround(point) - position) * speed - velocity;
    }
    // Used both to find the nearest obstacle and to steer round it, so the two agree on where it
    // lies.
    Vec3 OffsetOf(const AgentObstacle& obstacle) const {
        return OnGround(obstacle.GetTransform().Position() - position);
    }
    Ref<AgentObstacle> GetNearestObstacle() const;
    void Avoid(const AgentObstacle& obstacle);
    // Runs after the move and before the bounds are applied, so being pushed out of another animal
    // cannot leave the agent beyond an edge.
    void KeepClearOfAnimals();

    std::vector<Ref<AgentObstacle>> obstacles;
    Vec3 steeringForce;  ///< Zero between updates.
    // Carried from one update to the next, so that wandering drifts instead of jumping about.
    float wanderAngle = 0;
};

}  // namespace AISteeringSystem

using AISteeringSystem::SteeredAiAgent;
