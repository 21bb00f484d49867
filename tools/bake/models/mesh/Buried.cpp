#include "bake/models/mesh/Buried.h"

#include <utility>

#include "bake/models/mesh/Bvh.h"

namespace Bake {

namespace {

constexpr float Clearance = 0.004f;

/// Along each axis and each diagonal, a little askew so as not to run along the edges of boxes.
std::vector<Vec3> ProbeDirections() {
    const Quat askew = FromEuler(3, 5, 7);
    std::vector<Vec3> directions;
    for (const Vec3& axis :
         {Axis::Right, Axis::Up, Axis::Forward, Vec3(1, 1, 1), Vec3(1, 1, -1), Vec3(1, -1, 1), Vec3(-1, 1, 1)}) {
        directions.insert(directions.end(), {askew * Normalized(axis), askew * -Normalized(axis)});
    }
    return directions;
}

/// Every way out must agree, for an open shape encloses a point from some sides only.
bool IsEnclosed(const Bvh& shapes, Vec3 point) {
    static const std::vector<Vec3> directions = ProbeDirections();
    return std::ranges::all_of(directions, [&](Vec3 direction) { return shapes.Depth(point, direction) > 0; });
}

void RemoveBuried(Mesh& mesh, const Bvh& shapes) {
    std::vector<Vec3> lifted;
    std::vector<bool> isBuried;
    for (const MeshVertex& vertex : mesh.vertices) {
        lifted.push_back(vertex.position + vertex.normal * Clearance);
        isBuried.push_back(IsEnclosed(shapes, lifted.back()));
    }
    const std::vector<uint32_t> indices = std::exchange(mesh.indices, {});
    for (size_t i = 0; i < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A triangle can bridge a gap between two shapes that bury its corners.
        const std::array between{(lifted[a] + lifted[b]) / 2.0f, (lifted[b] + lifted[c]) / 2.0f,
                                 (lifted[c] + lifted[a]) / 2.0f, (lifted[a] + lifted[b] + lifted[c]) / 3.0f};
        const bool isHidden = isBuried[a] && isBuried[b] && isBuried[c] &&
                              std::ranges::all_of(between, [&](Vec3 point) { return IsEnclosed(shapes, point); });
        if (!isHidden) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    mesh.Compact();
}

}  // namespace

void RemoveBuriedTriangles(Model& model) {
    std::vector<Mesh> meshByPart(model.parts.size());
    for (const Surface& surface : model.surfaces) meshByPart[surface.part].Append(surface.mesh);
    const std::vector<Bvh> shapesByPart(meshByPart.begin(), meshByPart.end());
    for (Surface& surface : model.surfaces) RemoveBuried(surface.mesh, shapesByPart[surface.part]);
}

}  // namespace Bake
