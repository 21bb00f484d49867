/*
 * Builds a Bullet triangle shape from a mesh, with the collider's scale worked into copies of the
 * vertices. The shape and the arrays it points at live in one shared block, so they are freed
 * together.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/physics/BulletMath.h"

namespace {

/// Bullet's shape only points at its triangles.
struct TriangleShape {
    TriangleShape(const MeshData& data, Vec3 scale) {
        for (const auto& vertex : data.vertices) points.push_back(vertex.position * scale);
        indices.assign(data.indices.begin(), data.indices.end());
        // Bullet reads the indices as ints by default, hence the converted copy and the stride of
        // three ints.
        triangles.emplace(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                          static_cast<int>(points.size()), &points.front().x, sizeof(Vec3));
        shape.emplace(&*triangles, /*useQuantizedAabbCompression=*/true);
    }

    // Each of the last two members points into those before it, so the order matters, and a
    // TriangleShape must not be copied or moved once made.
    std::vector<Vec3> points;
    std::vector<int> indices;
    std::optional<btTriangleIndexVertexArray> triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

}  // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>();
    type.Property("mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
}

void MeshCollider::SetMesh(AssetRef<Mesh> newMesh) {
    mesh = std::move(newMesh);
    Reshape();
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape() const {
    if (!mesh || mesh->Data().indices.size() < 3) return nullptr;
    const auto made = std::make_shared<TriangleShape>(mesh->Data(), ShapeScale());
    // Points at the Bullet shape but shares ownership of the whole TriangleShape.
    return {made, &*made->shape};
}
