/*
 * Builds, joins and checks lists of triangles. The corner order carries meaning throughout: it
 * decides which way the computed normals point, so `Append` has to restore it after a mirroring.
 */
#include "engine/render/resources/MeshData.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// Unlike `Normalized`, this keeps the direction of the tiny vectors that tiny triangles give.
Vec3 UnitNormal(Vec3 normal) { return SqrLength(normal) > 0 ? glm::normalize(normal) : Axis::Up; }

}  // namespace

MeshData MeshData::From(std::span<const Vec3> positions, std::span<const int> triangles, std::span<const Vec2> uvs) {
    MeshData mesh;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        mesh.vertices.push_back({.position = positions[i], .uv = i < uvs.size() ? uvs[i] : Vec2{}});
    }
    mesh.indices.assign(triangles.begin(), triangles.end());
    mesh.RecalculateNormals();
    return mesh;
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void MeshData::Append(const MeshData& other, const Mat4& placement) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // where the placement itself would tilt them.
    const Mat3 turnNormal = glm::transpose(Mat3(InverseAffine(placement)));
    for (Vertex vertex : other.vertices) {
        vertex.position = TransformPoint(placement, vertex.position);
        vertex.normal = UnitNormal(turnNormal * vertex.normal);
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : other.indices) indices.push_back(base + index);
    const bool mirrored = glm::determinant(Mat3(placement)) < 0;
    // Mirroring turns triangles inside out, and reading the new indices backwards turns them back:
    // 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2, 1, 0. The triangles also change order.
    if (mirrored) std::reverse(indices.end() - std::ssize(other.indices), indices.end());
}

void MeshData::RecalculateNormals() {
    // `Corner` does not check its indices, so they must be valid before the loop.
    Validate();
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (std::size_t triangle = 0; triangle < TriangleCount(); ++triangle) {
        const Vec3 first = Corner(triangle, 0).position;
        // The cross product is twice as long as the triangle's area, so adding it up unnormalized
        // gives the weighting by area.
        const Vec3 normal = Cross(Corner(triangle, 1).position - first, Corner(triangle, 2).position - first);
        for (int corner = 0; corner < 3; ++corner) vertices[indices[triangle * 3 + corner]].normal += normal;
    }
    for (Vertex& vertex : vertices) vertex.normal = UnitNormal(vertex.normal);
}

Bounds MeshData::CalculateBounds() const {
    // Without vertices nothing would be encapsulated, so an empty mesh gets plain default bounds.
    Bounds bounds = vertices.empty() ? Bounds{} : Bounds::Empty();
    for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

void MeshData::Validate() const {
    const auto exists = [this](std::uint32_t index) { return index < vertices.size(); };
    if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, exists)) {
        throw std::invalid_argument("A mesh's indices must form whole triangles of its vertices");
    }
}
