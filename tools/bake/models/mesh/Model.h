#pragma once

#include <string>

#include "bake/models/mesh/Mesh.h"

namespace Bake {

struct ModelMaterial {
    bool operator==(const ModelMaterial&) const = default;

    std::string name = "paint";
    std::string picture;
    Vec4 pictureWindow{1, 1, 0, 0};  ///< Scale, then offset.
};

/// Triangles of one material, in the model's space.
struct Surface {
    Mesh mesh;
    ModelMaterial material;
    int part = 0;
    float shade = 1;  ///< The share of baked occlusion that it takes.
    bool casts = true;
    int island = 0;  ///< Above 0, only surfaces of the same island shade it.
};

/// A rigid part's pivot at rest, in the model's space.
struct ModelPart {
    Mat4 Pose() const { return ComposeMatrix(position, rotation, Vec3(1)); }

    std::string name;
    int parent = 0;
    Vec3 position;
    Quat rotation;
};

struct Model {
    size_t TriangleCount() const;
    /// Everything that casts shade on that island, as one mesh.
    Mesh Casters(int island = 0) const;

    std::vector<ModelPart> parts{ModelPart{}};  ///< Parents first. Part 0 is the unnamed root.
    std::vector<Surface> surfaces;
};

}  // namespace Bake
