#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Bounds.h"

namespace Bake {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec3 color{1};       ///< As a paint program shows it; squared on writing.
    Vec2 uv;             ///< From the picture's top left, as in glTF.
    float openness = 1;  ///< The share of the sky that the vertex sees.
    float sun = 1;
    float gloss = 0.3f;
    float glow = 0;
};

/// Indexed triangles in the game's space. `Cross(b - a, c - a)` points out of a triangle's front.
struct Mesh {
    size_t TriangleCount() const { return indices.size() / 3; }
    Bounds GetBounds() const;

    /// Winds the triangle to agree with its vertices' normals. One without area is dropped.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddGrid(int columns, int rows, const std::function<MeshVertex(int column, int row)>& vertexAt);
    void Append(const Mesh& other);

    /// Keeps normals and winding right under uneven scales and mirrors.
    void Transform(const Mat4& matrix);
    /// Smooth normals from the triangles, also across vertices that only share a position.
    void RecalculateNormals();
    /// Merges equal vertices, drops unused ones, and orders the rest for the GPU's vertex cache.
    void Compact();
    /// Collapses edges until no more than `triangles` are left, or none can go.
    void Simplify(size_t triangles);

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace Bake
