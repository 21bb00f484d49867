#pragma once

#include "engine/scene/SceneComponent.h"

/// Walks its object to a destination over a `NavMeshSurface`, facing the way that it goes. It avoids no other agent.
class NavMeshAgent final : public SceneComponent {
public:
    static void Describe(TypeBuilder<NavMeshAgent>& type);

    /// Returns false, and stays put, when there is no way.
    bool SetDestination(Vec3 destination);
    bool HasPath() const { return !path.empty(); }

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;  ///< Degrees a second.
    bool autoBraking = true;   ///< Slows down on nearing the destination.
    bool isStopped = false;    ///< Keeps the path, but does not follow it.
    Vec3 velocity;

private:
    void OnFrame() override;
    void OnDeactivated() override { path.clear(); }
    float WantedSpeed() const;

    std::vector<Vec3> path;  ///< The corners still to pass.
};
