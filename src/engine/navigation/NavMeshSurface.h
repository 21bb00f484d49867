#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneComponent.h"

/// Makes the solid box and mesh colliders on and under its object walkable, as they stand when first asked for.
class NavMeshSurface final : public SceneComponent {
public:
    /// The nearest walkable point on any surface of the scene, no farther than `reach`.
    static std::optional<Vec3> SamplePosition(Vec3 point, float reach);
    /// On the surface that `from` stands on.
    static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

private:
    static const NavMesh* NearestMesh(Vec3 point, float reach);
    const NavMesh& GetMesh();

    std::optional<NavMesh> mesh;
};
