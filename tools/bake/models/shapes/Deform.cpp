#include "bake/models/shapes/Deform.h"

#include <glm/gtc/noise.hpp>

namespace Bake {

void Bend(Mesh& mesh, Vec2 curvature) {
    for (MeshVertex& vertex : mesh.vertices) {
        const Vec2 plan{vertex.position.x, vertex.position.z};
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
    for (MeshVertex& vertex : mesh.vertices) {
        // Seen from the front, +x is on the left.
        Vec2 offset = -(Vec2(vertex.position) - Vec2(0, lift)) / size;
        if (vertex.normal.z < 0) offset = offset == Vec2{} ? Vec2(1) : Normalized(offset) * 2.0f;
        vertex.uv = glm::clamp(offset + 0.5f, Margin, 1 - Margin);
    }
}

}  // namespace Bake
