#pragma once

#include "engine/scene/SceneComponent.h"

namespace AISteeringSystem {

/// A circle round its object that steered animals keep out of.
class AgentObstacle : public SceneComponent {
public:
    static void Describe(TypeBuilder<AgentObstacle>& type) { type.Field("radius", &AgentObstacle::radius); }

    float Radius() const { return radius; }

private:
    float radius = 4;
};

}  // namespace AISteeringSystem

using AISteeringSystem::AgentObstacle;
