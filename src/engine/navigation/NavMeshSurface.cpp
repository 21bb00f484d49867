/*
 * Gathers collider triangles in world space into a navigation mesh for each surface, and sends
 * queries to the surface nearest to a point. GetMesh builds on the first call and keeps the
 * result, so the first query in a scene pays for building the mesh of every surface it finds.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/scene/Scene.h"

namespace {

void AddTriangles(const Collider& collider, const AssetRef<Mesh>& mesh, Vec3 scale, std::vector<Vec3>& corners) {
    if (!mesh || collider.IsTrigger()) return;
    for (const auto index : mesh->Data().indices) {
        // The scale applies about the collider's centre, so it must come before the centre is
        // added.
        const Vec3 local = collider.Center() + mesh->Data().vertices[index].position * scale;
        corners.push_back(collider.GetTransform().TransformPoint(local));
    }
}

}  // namespace

const NavMesh& NavMeshSurface::GetMesh() {
    if (mesh) return *mesh;
    std::vector<Vec3> corners;
    for (const auto& box : GetComponentsInChildren<BoxCollider>()) {
        AddTriangles(*box, RequireAsset<Mesh>("builtin/cube"), box->Size(), corners);
    }
    for (const auto& each : GetComponentsInChildren<MeshCollider>())
        AddTriangles(*each, each->GetMesh(), Vec3(1), corners);
    return mesh.emplace(corners, NavMesh::Walker());
}

const NavMesh* NavMeshSurface::NearestMesh(Vec3 point, float reach) {
    const NavMesh* nearest = nullptr;
    for (const auto& surface : Scene::FindComponents<NavMeshSurface>()) {
        const std::optional<Vec3> found = surface->GetMesh().Nearest(point, reach);
        if (!found) continue;
        nearest = &surface->GetMesh();
        // Narrows the reach, so a later surface wins only if it is at least as near: after a hit
        // at 1.5, the next must lie within 1.5.
        reach = Distance(*found, point);
    }
    return nearest;
}

std::optional<Vec3> NavMeshSurface::SamplePosition(Vec3 point, float reach) {
    const NavMesh* nearest = NearestMesh(point, reach);
    return nearest ? nearest->Nearest(point, reach) : std::nullopt;
}

std::vector<Vec3> NavMeshSurface::FindPath(Vec3 from, Vec3 to) {
    constexpr float StandingReach = 2;
    // The start alone picks the surface; the destination is then sought on that one.
    const NavMesh* nearest = NearestMesh(from, StandingReach);
    return nearest ? nearest->FindPath(from, to) : std::vector<Vec3>();
}
