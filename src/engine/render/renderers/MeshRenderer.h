#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/resources/Mesh.h"

/// Draws one mesh, usually made at run time, in one material.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Bounds LocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds{}; }
    void Collect(DrawList& list) override;

    AssetRef<Mesh> mesh;
};
