#pragma once

#include <string>
#include <string_view>

#include "engine/render/resources/MeshData.h"

/// A named node of a model: something that can move, or hide, by itself.
struct ModelPart {
    std::string path;  ///< Of its object, below the model's.
    int parent = 0;    ///< An earlier part.
    Mat4 rest;         ///< In the model's frame.
};

struct GltfMaterial {
    std::string name;
    std::string picture;
    Vec4 pictureWindow{1, 1, 0, 0};
    std::string embeddedPicture;  ///< A PNG or JPEG file's bytes, where an artist's tool has put one in.
    bool blended = false;
    bool twoSided = false;
};

/// The triangles that one part has in one material, in the model's frame.
struct GltfPiece {
    int part = 0;
    int material = 0;
    MeshData mesh;
};

struct GltfModel {
    std::vector<ModelPart> parts;  ///< The first is the model as a whole.
    std::vector<GltfMaterial> materials;
    std::vector<GltfPiece> pieces;
};

/// Reads a .glb file's bytes into the engine's left-handed space. Throws, saying why, when they are damaged.
GltfModel ReadGltf(std::string_view bytes);
