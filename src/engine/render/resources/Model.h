#pragma once

#include "engine/render/resources/GltfReader.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

/// The triangles that one part has in one section.
struct ModelPiece {
    int part = 0;
    IndexRange indices;
    Bounds bounds;  ///< At rest, in the model's frame.
};

/// What one draw can cover: one material, and at most `MaxPartsPerDraw` parts, the lowest of them `firstPart`.
struct ModelSection {
    AssetRef<Material> material;
    /// Whether a renderer's own picture and window replace this section's: true for the face, or else for the first
    /// material that has a picture, or else for all.
    bool takesPicture = false;
    int firstPart = 0;
    IndexRange indices;
    std::vector<ModelPiece> pieces;  ///< Their indices follow one another.
};

/// One mesh, divided by material and by rigid part. Its vertices are at rest, in the model's frame.
class Model : public Asset {
public:
    explicit Model(const GltfModel& source);

    /// models/<name>.glb, or "builtin/" and one of quad, cube, sphere and puff.
    static AssetRef<Model> Load(const std::string& name);

    const AssetRef<Mesh>& GetMesh() const { return mesh; }
    const Bounds& GetBounds() const { return mesh->GetBounds(); }
    /// Parents come before their children. The first is the model as a whole.
    std::span<const ModelPart> Parts() const { return parts; }
    std::span<const ModelSection> Sections() const { return sections; }
    /// The material whose picture a renderer may replace, if any has a picture.
    const Material* PictureMaterial() const { return pictureMaterial.Get(); }

private:
    void AddPiece(const GltfPiece& piece, const AssetRef<Material>& material, MeshData& whole);

    AssetRef<Mesh> mesh;
    std::vector<ModelPart> parts;
    std::vector<ModelSection> sections;
    AssetRef<Material> pictureMaterial;
};
