#pragma once

#include <span>

#include "bake/models/mesh/Mesh.h"

namespace Bake {

/// A tree of boxes over a mesh's triangles, for casting many rays. Any number of threads may query it.
class Bvh {
public:
    explicit Bvh(const Mesh& mesh);

    /// The distance to the nearest front face, or `reach` when there is none that near. Back faces let rays through, so
    /// that a vertex buried in another shape does not bleed darkness along its visible edges.
    float Trace(Vec3 origin, Vec3 direction, float reach) const;
    /// How many more shapes an endless ray leaves than it enters: above 0 when it starts inside one.
    int Depth(Vec3 origin, Vec3 direction) const;

private:
    struct Triangle {
        Bounds GetBounds() const;
        Vec3 Center() const { return corner + (edge1 + edge2) / 3.0f; }
        Triangle Reversed() const { return {corner, edge2, edge1}; }
        float Trace(Vec3 origin, Vec3 direction, float reach) const;

        Vec3 corner;
        Vec3 edge1;
        Vec3 edge2;
    };

    /// Stored depth first: a ray that enters a node goes on to the next, one that misses it jumps to `skip`.
    struct Node {
        Bounds bounds;
        uint32_t skip = 0;
        uint32_t firstTriangle = 0;
        uint32_t triangleCount = 0;  ///< 0 for a branch.
    };

    /// Visits the triangles near a ray. The visitor may shorten `reach`.
    void ForEachNear(Vec3 origin, Vec3 direction, const float& reach, const auto& visit) const;
    void Build(std::span<Triangle> range);
    static size_t Split(std::span<Triangle> range);

    std::vector<Triangle> triangles;
    std::vector<Node> nodes;
};

}  // namespace Bake
