#pragma once

#include "world/steering/AgentBounds.h"

namespace AISteeringSystem {

/// The older family's body: it caps its speed, moves, keeps within its bounds and turns along its way each time
/// its owner calls `UpdateBehavior`. Nothing in the game does.
class BaseAgent : public SceneComponent {
public:
    static void Describe(TypeBuilder<BaseAgent>& type);

    virtual void UpdateBehavior();

    Vec3 Position() const { return position; }
    void SetPosition(Vec3 point) { position = OnGround(point); }
    Vec3 Velocity() const { return velocity; }
    void ResetVelocityAndPosition(Vec3 newVelocity, Vec3 newPosition);

    Ref<AgentBounds> Bounds;  ///< Unset, the agent roams without bounds.
    AgentBounds::EdgeBehavior edgeBehavior = AgentBounds::EdgeBehavior::Bounce;
    bool IgnoreBounds = false;
    float Mass = 1;
    float MaxSpeed = 2;
    float TurnSpeed = 5;
    float GroundY = 0;

protected:
    Vec3 OnGround(Vec3 point) const { return {point.x, GroundY, point.z}; }

    Vec3 velocity;
    Vec3 position;

private:
    void OnStarted() override { SetPosition(GetTransform().Position()); }
};

}  // namespace AISteeringSystem

using AISteeringSystem::BaseAgent;
