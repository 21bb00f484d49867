/*
 * Gives a rectangle in x and z centred on its object, with the edges worked out afresh from the
 * object's position on each call, so that moving the object moves the pen.
 */
#pragma once

#include "engine/scene/SceneComponent.h"

namespace AISteeringSystem {

/// A rectangle on the ground, round its object, that agents stay in.
class AgentBounds : public SceneComponent {
public:
    enum class EdgeBehavior { Bounce, Wrap };

    static void Describe(TypeBuilder<AgentBounds>& type) {
        type.Field("width", &AgentBounds::width);
        type.Field("depth", &AgentBounds::depth);
    }

    float XMin() const { return GetTransform().Position().x - width / 2; }
    float XMax() const { return GetTransform().Position().x + width / 2; }
    float ZMin() const { return GetTransform().Position().z - depth / 2; }
    float ZMax() const { return GetTransform().Position().z + depth / 2; }
    // The lower edges count as inside and the upper ones do not; y plays no part. With width 5
    // round x = 0, -2.5 is inside and 2.5 is outside.
    bool Contains(Vec3 p) const { return p.x >= XMin() && p.x < XMax() && p.z >= ZMin() && p.z < ZMax(); }

private:
    float width = 5;
    float depth = 5;
};

}  // namespace AISteeringSystem

using AISteeringSystem::AgentBounds;
