#pragma once

#include "engine/scene/SceneComponent.h"

namespace AISteeringSystem {

/// Base of what finds its own way over level ground. It moves only when its owner calls `UpdateBehavior`.
class AiAgent : public SceneComponent {
public:
    enum class SteeringBehavior { None, Seek, Arrive, Flee, Wander, Flock, FollowPath };
    using Agents = std::vector<Ref<AiAgent>>;

    static void Describe(TypeBuilder<AiAgent>& type);

    virtual void Setup() {}
    virtual void Teardown() {}
    virtual void UpdateBehavior();
    virtual void Seek(Vec3 point) = 0;
    virtual void Arrive(Vec3 point) = 0;
    virtual void Flee(Vec3 point) = 0;
    virtual void Wander() = 0;
    virtual void Flock(const Agents& agents) = 0;
    virtual void FollowPath(const std::vector<Ref<Transform>>& path);

    Vec3 Position() const { return position; }
    void SetPosition(Vec3 point) { position = OnGround(point); }
    Vec3 Velocity() const { return velocity; }
    /// For whoever has moved the object by other means.
    void ResetVelocityAndPosition(Vec3 newVelocity, Vec3 newPosition);

    void AddFlockingTarget(Ref<AiAgent> agent);
    void RemoveFlockingTarget(Ref<AiAgent> agent) { std::erase(flockingGroup, agent); }
    void AddFlockingTargets(const auto& agents) {
        for (const auto& agent : agents) AddFlockingTarget(agent);
    }
    void RemoveFlockingTargets(const auto& agents) {
        for (const auto& agent : agents) RemoveFlockingTarget(agent);
    }
    /// Near enough, and not behind it.
    bool IsInSight(const AiAgent& other) const;
    bool IsTooClose(const AiAgent& other) const { return Distance(position, other.position) < TooCloseDistance; }

    float MaxSpeed = 5;
    float GroundY = 0;
    float stoppingDistance = 1;  ///< For its owner.
    SteeringBehavior Behavior = SteeringBehavior::Wander;
    Ref<Transform> SeekTarget;
    float FleeDistance = 6;  ///< Farther away than this it wanders.
    Ref<Transform> FleeTarget;
    float InSightDistance = 6;
    float TooCloseDistance = 2;
    std::vector<Ref<Transform>> Path;
    float PathThreshold = 1;
    bool LoopPath = true;

protected:
    Vec3 OnGround(Vec3 point) const { return {point.x, GroundY, point.z}; }
    /// Flees from the steered agents in sight that are too close, and seeks the middle of them all, or wanders when
    /// there are none. Returns them.
    Agents KeepWithNeighbours(const Agents& agents);

    Vec3 velocity;
    Vec3 position;

private:
    Agents flockingGroup;
    std::size_t pathIndex = 0;
};

}  // namespace AISteeringSystem

using AISteeringSystem::AiAgent;
