/*
 * Changes finished meshes in place: bends them, roughens them or lays a picture on them. Each
 * function works vertex by vertex and keeps the normals in step with the positions it moves.
 */
#include "bake/models/shapes/Deform.h"

#include <span>

#include <glm/gtc/noise.hpp>

namespace Bake {

void Bend(Mesh& mesh, Vec2 curvature) {
    for (MeshVertex& vertex : mesh.vertices) {
        const Vec2 plan{vertex.position.x, vertex.position.z};
        // The slope of the drop tips the normal: with curvature .5 at x = 1 the point sinks by .5
        // and an upright normal leans 45 degrees.
        const Vec2 tilt = 2.0f * curvature * plan * vertex.normal.y;
        vertex.position.y -= Dot(curvature, plan * plan);
        vertex.normal = Normalized(vertex.normal + Vec3(tilt.x, 0, tilt.y));
    }
}

void Roughen(Mesh& mesh, float height, float wavelength, int seed) {
    mesh.RecalculateNormals();  // Both sides of a sharp edge must move alike.
    const Vec3 origin = Vec3(7.3f, 3.1f, 5.7f) * float(seed + 1);
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.position += vertex.normal * height * glm::simplex(origin + vertex.position / (2 * wavelength));
    }
    mesh.RecalculateNormals();
}

void ProjectPicture(Mesh& mesh, Vec2 size, float lift) {
    constexpr float Margin = 0.01f;  // Keeps filtering from reaching the picture beside this one.
    const uint32_t count = mesh.vertices.size();
    for (uint32_t i = 0; i < count; ++i) {
        // Seen from the front, +x is on the left.
        const Vec2 uv = 0.5f - (Vec2(mesh.vertices[i].position) - Vec2(0, lift)) / size;
        // The copy lands `count` places after its original, with the picture's corner as its uv.
        mesh.vertices.push_back(mesh.vertices[i]);
        mesh.vertices[i].uv = glm::clamp(uv, Margin, 1 - Margin);
        mesh.vertices.back().uv = Vec2(Margin);
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::span triangle(&mesh.indices[i], 3);
        if (std::ranges::any_of(triangle, [&](uint32_t corner) { return mesh.vertices[corner].normal.z > 0; }))
            continue;
        // No corner faces the front, so the triangle moves to the copies and shows one flat
        // colour.
        for (uint32_t& corner : triangle) corner += count;
    }
}

}  // namespace Bake
