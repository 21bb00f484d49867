#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

struct Vertex {
    Vec3 position;
    Vec3 normal = Axis::Up;
    Vec4 albedo{1};               ///< Linear: see `ToAlbedo`.
    Vec4 surface{1, 1, 0.3f, 0};  ///< Openness to the sky, sun visibility, gloss, and glow at evening.
    Vec2 uv;                      ///< From the picture's bottom left.
    float part = 0;               ///< Which of a model's rigid parts moves this vertex.
};

inline Vec4 ToAlbedo(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b, color.a}; }

/// Triangles, clockwise when seen from the front.
struct MeshData {
    /// White, with normals worked out. `uvs` may be empty.
    static MeshData From(std::span<const Vec3> positions, std::span<const int> triangles,
                         std::span<const Vec2> uvs = {});

    /// The corners go round clockwise.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void Append(const MeshData& other, const Mat4& placement = Mat4(1));
    /// Gives each vertex the mean normal of its triangles, weighted by area.
    void RecalculateNormals();
    Bounds CalculateBounds() const;
    /// Throws unless the indices make whole triangles out of vertices that exist.
    void Validate() const;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    const Vertex& Corner(std::size_t triangle, int corner) const { return vertices[indices[triangle * 3 + corner]]; }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
