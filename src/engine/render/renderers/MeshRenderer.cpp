/*
 * Submits the whole mesh as one draw, sorted by the depth of its world box's centre, or nothing
 * when the mesh is unset or that box is out of view.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/render/draw/DrawList.h"

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::Collect(DrawList& list) {
    const Bounds bounds = WorldBounds();
    if (!mesh || !list.GetFrustum().Touches(bounds)) return;
    list.Add({mesh.Get(), mesh->AllIndices(), Settle({}), Sorting(), list.View().DepthOf(bounds.Center())},
             Placement(GetTransform().LocalToWorld(), GetColor()));
}
