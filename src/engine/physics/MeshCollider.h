#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/resources/Mesh.h"

/// A mesh's triangles, hit from either side. For ground and other things that are not simulated themselves.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    /// In data: a model's name.
    const AssetRef<Mesh>& GetMesh() const { return mesh; }
    /// Set it again after changing its triangles.
    void SetMesh(AssetRef<Mesh> newMesh);

private:
    std::shared_ptr<btCollisionShape> MakeShape() const override;
    Bounds LocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds(); }

    AssetRef<Mesh> mesh;
};
