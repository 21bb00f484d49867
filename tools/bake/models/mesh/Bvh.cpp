/*
 * Answers ray queries against a mesh through a tree of boxes kept in one flat array. The
 * constructor copies the triangles out of the mesh, and Build then sorts them in place, so that
 * each node covers an unbroken run of them. Trace and Depth both walk the array with ForEachNear
 * and differ only in what they do with each triangle; neither changes the tree.
 */
#include "bake/models/mesh/Bvh.h"

namespace Bake {

namespace {

constexpr size_t LeafSize = 4;

// The ray is inside the box from its last entry on an axis to its first exit. With entries at 2
// and exits at 4 on every axis, a reach of 3 enters and a reach of 1.5 does not. Equality counts,
// so the flat box of an axis-aligned triangle can still be hit.
bool Enters(const Bounds& box, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 toMin = (box.min - origin) * inverseDirection;
    const Vec3 toMax = (box.max - origin) * inverseDirection;
    const Vec3 in = glm::min(toMin, toMax);
    const Vec3 out = glm::max(toMin, toMax);
    return std::max(std::max(in.x, in.y), std::max(in.z, 0.0f)) <=
           std::min(std::min(out.x, out.y), std::min(out.z, reach));
}

/// Finite also along an axis, where infinity times zero would spoil the box test.
Vec3 Reciprocal(Vec3 direction) { return 1.0f / glm::mix(direction, Vec3(1e-20f), glm::equal(direction, Vec3{})); }

}  // namespace

Bvh::Bvh(const Mesh& mesh) {
    const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[index]].position; };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        triangles.push_back({corner(i), corner(i + 1) - corner(i), corner(i + 2) - corner(i)});
    }
    // An empty mesh gets no nodes, so Trace returns its reach and Depth returns 0.
    if (!triangles.empty()) Build(triangles);
}

// `reach` is a reference so that a visitor's changes to it show at the next node: once Trace has a
// hit, boxes beyond it are skipped.
void Bvh::ForEachNear(Vec3 origin, Vec3 direction, const float& reach, const auto& visit) const {
    const Vec3 inverseDirection = Reciprocal(direction);
    for (size_t index = 0; index < nodes.size();) {
        const Node& node = nodes[index];
        const bool isEntered = Enters(node.bounds, origin, inverseDirection, reach);
        if (isEntered) std::for_each_n(triangles.begin() + node.firstTriangle, node.triangleCount, visit);
        // A branch holds no triangles itself, so entering it just moves on to its first child.
        // Missing it jumps past its whole subtree.
        index = isEntered ? index + 1 : node.skip;
    }
}

float Bvh::Trace(Vec3 origin, Vec3 direction, float reach) const {
    ForEachNear(origin, direction, reach,
                [&](const Triangle& triangle) { reach = triangle.Trace(origin, direction, reach); });
    return reach;
}

int Bvh::Depth(Vec3 origin, Vec3 direction) const {
    const auto isHit = [&](const Triangle& triangle) { return triangle.Trace(origin, direction, Infinity) < Infinity; };
    int depth = 0;
    // Reversing a triangle makes its back face count as a front. Leaving a shape adds 1 and
    // entering one takes 1 away: from inside one box and through another, 1 - 1 + 1 gives 1, while
    // from outside both it gives 0.
    ForEachNear(origin, direction, Infinity,
                [&](const Triangle& triangle) { depth += isHit(triangle.Reversed()) - isHit(triangle); });
    return depth;
}

void Bvh::Build(std::span<Triangle> range) {
    const size_t index = nodes.size();
    // The node is reached by index from here on, since the recursion grows `nodes` and may move
    // it. The range must lie within `triangles`, as its offset comes from the pointers.
    nodes.push_back({.bounds = Bounds::Empty(), .firstTriangle = uint32_t(range.data() - triangles.data())});
    if (range.size() <= LeafSize) {
        nodes[index].triangleCount = range.size();
        for (const Triangle& triangle : range) nodes[index].bounds.Encapsulate(triangle.GetBounds());
    } else {
        const size_t middle = Split(range);
        for (const std::span<Triangle> half : {range.first(middle), range.subspan(middle)}) {
            const size_t child = nodes.size();
            Build(half);
            nodes[index].bounds.Encapsulate(nodes[child].bounds);
        }
    }
    // Set once the subtree is complete, so it points just past the last descendant.
    nodes[index].skip = nodes.size();
}

/// Parts the triangles at the middle of their longest extent, and says how many came first.
size_t Bvh::Split(std::span<Triangle> range) {
    Bounds centers = Bounds::Empty();
    for (const Triangle& triangle : range) centers.Encapsulate(triangle.Center());
    const Vec3 size = centers.Size();
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    const float middle = centers.Center()[axis];
    const auto isFirst = [&](const Triangle& triangle) { return triangle.Center()[axis] < middle; };
    const size_t count = std::partition(range.begin(), range.end(), isFirst) - range.begin();
    // When one side is empty, as when all centres coincide, the range is cut in half by count.
    // Both halves must hold something or Build would never end.
    return count == 0 || count == range.size() ? range.size() / 2 : count;
}

Bounds Bvh::Triangle::GetBounds() const {
    return {corner + glm::min(glm::min(edge1, edge2), Vec3{}), corner + glm::max(glm::max(edge1, edge2), Vec3{})};
}

// Möller and Trumbore's test, with the division put off until there is a hit.
float Bvh::Triangle::Trace(Vec3 origin, Vec3 direction, float reach) const {
    const Vec3 across = Cross(direction, edge2);
    const float facing = Dot(edge1, across);
    // Positive only when the ray meets the front. Back faces and rays that run along the surface
    // stop here, which also keeps the later division away from zero.
    if (facing < 1e-10f) return reach;
    const Vec3 offset = origin - corner;
    const float u = Dot(offset, across);
    // u and v are still multiplied by `facing`, so they are compared with it instead of with 1.
    if (u < 0 || u > facing) return reach;
    const Vec3 along = Cross(offset, edge1);
    const float v = Dot(direction, along);
    if (v < 0 || u + v > facing) return reach;
    const float distance = Dot(edge2, along) / facing;
    return distance > 0 && distance < reach ? distance : reach;
}

}  // namespace Bake
