/*
 * Builds and edits indexed triangle meshes. AddTriangle and AddGrid wind triangles by their
 * vertices' normals, so those must be set beforehand. Append and Transform combine and place
 * meshes, while Compact and Simplify hand the arrays to meshoptimizer and renumber the vertices,
 * so indices held elsewhere no longer fit after them.
 */
#include "bake/models/mesh/Mesh.h"

#include <meshoptimizer.h>

namespace Bake {

namespace {

/// Twice the area of the smallest triangle worth keeping.
constexpr float TinyArea = 1e-8f;

// Left unnormalised: its length is twice the triangle's area, which AddTriangle tests and
// RecalculateNormals uses as a weight.
Vec3 FaceNormal(const Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 corner = mesh.vertices[a].position;
    return Cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
}

// Rounds to steps of 1/4096, so tiny float differences do not part a seam: 0.5 and 0.50001 both
// give 2048.
std::array<int, 3> PlaceKey(Vec3 position) {
    const IntVec3 cell = glm::round(position * 4096.0f);
    return {cell.x, cell.y, cell.z};
}

}  // namespace

Bounds Mesh::GetBounds() const {
    Bounds bounds = Bounds::Empty();
    for (const MeshVertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 facing = FaceNormal(*this, a, b, c);
    if (Length(facing) < TinyArea) return;
    // Swapping two corners turns the triangle over.
    if (Dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddGrid(int columns, int rows, const std::function<MeshVertex(int, int)>& vertexAt) {
    const size_t first = vertices.size();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            vertices.push_back(vertexAt(column, row));
            // A cell needs neighbours to the left and in the row before. In a grid of 3 columns,
            // vertex 4 closes the first cell with triangles 0, 1, 3 and 1, 4, 3.
            if (row == 0 || column == 0) continue;
            const uint32_t last = first + row * columns + column;
            AddTriangle(last - columns - 1, last - columns, last - 1);
            AddTriangle(last - columns, last, last - 1);
        }
    }
}

void Mesh::Append(const Mesh& other) {
    // Indices go first, while vertices.size() is still the old count: with 10 vertices present,
    // index 2 becomes 12.
    for (uint32_t index : other.indices) indices.push_back(index + vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Mesh::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals square to their surfaces when the axes scale
    // differently.
    const Mat3 normalMatrix = glm::transpose(Mat3(InverseAffine(matrix)));
    for (MeshVertex& vertex : vertices) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
    }
    // A negative determinant means a mirror, which would turn every triangle inside out.
    if (glm::determinant(Mat3(matrix)) >= 0) return;
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Mesh::RecalculateNormals() {
    std::map<std::array<int, 3>, Vec3> sums;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 facing = FaceNormal(*this, indices[i], indices[i + 1], indices[i + 2]);
        // Larger triangles pull the normal more, as the sums are weighted by area.
        for (size_t corner = i; corner < i + 3; ++corner) sums[PlaceKey(vertices[indices[corner]].position)] += facing;
    }
    for (MeshVertex& vertex : vertices) {
        const Vec3 sum = sums[PlaceKey(vertex.position)];
        // A vertex that no triangle touches, or whose triangles cancel out, keeps its old normal.
        if (sum != Vec3{}) vertex.normal = glm::normalize(sum);
    }
}

void Mesh::Compact() {
    if (indices.empty()) return vertices.clear();
    std::vector<uint32_t> remap(vertices.size());
    // Vertices merge only if all their bytes agree, so hard edges and colour borders survive.
    const size_t count = meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                                     vertices.size(), sizeof(MeshVertex));
    meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    meshopt_remapVertexBuffer(vertices.data(), vertices.data(), vertices.size(), sizeof(MeshVertex), remap.data());
    vertices.resize(count);
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), count);
}

void Mesh::Simplify(size_t triangles) {
    if (TriangleCount() <= triangles) return;
    // Joins equal vertices first, since edges can only collapse across triangles that share
    // indices.
    Compact();
    constexpr float AnyError = 1;
    // The target counts indices, three to a triangle. The wide error limit leaves the count to
    // decide when to stop. Vertices no longer used remain until the second Compact.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &vertices[0].position.x,
                                    vertices.size(), sizeof(MeshVertex), triangles * 3, AnyError, 0, nullptr));
    Compact();
}

}  // namespace Bake
