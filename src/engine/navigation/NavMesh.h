#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

class dtNavMesh;
class dtNavMeshQuery;

/// Where something of a given size can walk, and the ways across it.
class NavMesh {
public:
    struct Walker {
        float radius = 0.4f;
        float height = 1.7f;
        float climb = 0.3f;   ///< The highest step that it takes.
        float steepest = 45;  ///< Degrees.
    };

    /// `corners` are world positions, three to a triangle, clockwise seen from above. Empty if nothing is walkable.
    NavMesh(std::span<const Vec3> corners, const Walker& walker);

    /// The nearest walkable point no farther than `reach`.
    std::optional<Vec3> Nearest(Vec3 point, float reach) const;
    /// The corners to pass after `from`. It ends as near to `to` as can be reached; empty when either is far off.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    std::shared_ptr<dtNavMesh> mesh;
    std::shared_ptr<dtNavMeshQuery> query;
};
