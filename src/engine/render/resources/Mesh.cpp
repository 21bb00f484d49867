/*
 * Fetches a model's mesh by name, and replaces a mesh's triangles together with the bounds derived
 * from them.
 */
#include "engine/render/resources/Mesh.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/render/resources/Model.h"

AssetRef<Mesh> Mesh::Load(const std::string& name) { return RequireAsset<Model>(name)->GetMesh(); }

void Mesh::SetData(MeshData newData) {
    newData.Validate();
    data = std::move(newData);
    bounds = data.CalculateBounds();
    copy.MarkStale();
}
