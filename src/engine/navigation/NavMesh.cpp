/*
 * Turns loose triangles into a Detour navigation mesh and answers nearest-point and path queries
 * on it. The NavMesh constructor runs a Builder, whose own constructor carries out the Recast
 * stages in a fixed order, each reading what the one before left; Finish then packs the polygons
 * for Detour. Where nothing is walkable, mesh and query stay null, and both lookups take a null
 * query as no result.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <numeric>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/base/DataError.h"
#include "engine/math/Bounds.h"

namespace {

constexpr float CellSize = 0.2f;
constexpr float CellHeight = 0.1f;
constexpr int MostCorners = 128;

void Require(bool succeeded) {
    if (!succeeded) throw DataError("the navigation mesh could not be built");
}

// Rounds up, so that a length is not cut short: 0.5 at a cell of 0.2 gives 3 cells, not 2.
int Cells(float length, float cell) { return CeilToInt(length / cell); }

/// Recast's pipeline: triangles to voxels, voxels to walkable spans, spans to outlines, outlines to polygons.
class Builder {
public:
    Builder(std::span<const Vec3> corners, const NavMesh::Walker& walker) : walker(walker) {
        Voxelise(corners);
        FindWalkable();
        Require(rcBuildContours(&context, *spans, /*maxError=*/1.3f, /*maxEdgeLen=*/60, *outlines));
        Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    }

    /// Null when there are no polygons.
    std::shared_ptr<dtNavMesh> Finish() {
        if (polygons->npolys == 0) return nullptr;
        // Detour's default filter passes only polygons with some flag set, so with zeros here no
        // query would find anything.
        std::fill_n(polygons->flags, polygons->npolys, 1);
        dtNavMeshCreateParams params = Parameters();
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
        // Once this succeeds, the mesh owns `data` and frees it with the tile.
        Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
        return mesh;
    }

private:
    void Voxelise(std::span<const Vec3> corners) {
        Bounds bounds = Bounds::Empty();
        for (const Vec3& corner : corners) bounds.Encapsulate(corner);
        bounds.max.y += walker.height;
        const Vec3 size = bounds.Size();
        Require(rcCreateHeightfield(&context, *voxels, Cells(size.x, CellSize), Cells(size.z, CellSize), &bounds.min.x,
                                    &bounds.max.x, CellSize, CellHeight));

        const int cornerCount = static_cast<int>(corners.size()), triangleCount = cornerCount / 3;
        std::vector<int> indices(corners.size());
        std::iota(indices.begin(), indices.end(), 0);
        std::vector<unsigned char> areas(triangleCount);
        // Areas start at zero, which is not walkable, and this marks only triangles that face up
        // and are flat enough. The others are still rasterised, so they stand in the way as walls.
        rcMarkWalkableTriangles(&context, walker.steepest, &corners[0].x, cornerCount, indices.data(), triangleCount,
                                areas.data());
        Require(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), triangleCount, *voxels));
    }

    void FindWalkable() {
        const int height = Cells(walker.height, CellHeight), climb = Cells(walker.climb, CellHeight);
        // Both filters work on the voxels, so they must run before these are compacted into
        // `spans`.
        rcFilterLedgeSpans(&context, height, climb, *voxels);
        rcFilterWalkableLowHeightSpans(&context, height, *voxels);
        Require(rcBuildCompactHeightfield(&context, height, climb, *voxels, *spans));
        // Shrinks the ground by the walker's radius, by default 0.4 / 0.2 = 2 cells, so that paths
        // can treat the walker as a point. Regions are built from what is left, so this comes
        // first.
        Require(rcErodeWalkableArea(&context, Cells(walker.radius, CellSize), *spans));
        Require(
            rcBuildRegionsMonotone(&context, *spans, /*borderSize=*/0, /*minRegionArea=*/8, /*mergeRegionArea=*/400));
    }

    // The result points into `polygons`, so it is good only while the builder lives. Sizes are in
    // world units here, not in cells.
    dtNavMeshCreateParams Parameters() const {
        dtNavMeshCreateParams params{};
        params.verts = polygons->verts;
        params.vertCount = polygons->nverts;
        params.polys = polygons->polys;
        params.polyFlags = polygons->flags;
        params.polyAreas = polygons->areas;
        params.polyCount = polygons->npolys;
        params.nvp = polygons->nvp;
        std::copy_n(polygons->bmin, 3, params.bmin);
        std::copy_n(polygons->bmax, 3, params.bmax);
        params.walkableHeight = walker.height;
        params.walkableRadius = walker.radius;
        params.walkableClimb = walker.climb;
        params.cs = CellSize;
        params.ch = CellHeight;
        return params;
    }

    NavMesh::Walker walker;
    rcContext context{false};
    std::shared_ptr<rcHeightfield> voxels{rcAllocHeightfield(), rcFreeHeightField};
    std::shared_ptr<rcCompactHeightfield> spans{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    std::shared_ptr<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    std::shared_ptr<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
};

struct Place {
    dtPolyRef polygon = 0;  ///< 0 for none.
    Vec3 point;
};

// Searches a box that extends `reach` to each side, so the point found can be farther off: an
// offset of (1.5, 1.5, 1.5) fits a reach of 2 but is 2.6 away. A caller that needs the true
// distance must check it, as Nearest does.
Place Locate(const dtNavMeshQuery& query, Vec3 point, float reach) {
    const dtQueryFilter filter;
    const Vec3 extents(reach);
    Place place;
    query.findNearestPoly(&point.x, &extents.x, &filter, &place.polygon, &place.point.x);
    return place;
}

}  // namespace

NavMesh::NavMesh(std::span<const Vec3> corners, const Walker& walker) {
    constexpr int MostSearchNodes = 2048;
    if (corners.size() >= 3) mesh = Builder(corners, walker).Finish();
    if (!mesh) return;
    query.reset(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    Require(dtStatusSucceed(query->init(mesh.get(), MostSearchNodes)));
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float reach) const {
    const Place place = query ? Locate(*query, point, reach) : Place();
    return place.polygon != 0 && Distance(place.point, point) <= reach ? std::optional(place.point) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    constexpr float Reach = 5;
    if (!query) return {};
    const Place start = Locate(*query, from, Reach), end = Locate(*query, to, Reach);
    const dtQueryFilter filter;
    std::array<dtPolyRef, MostCorners> corridor{};
    int length = 0, count = 0;
    // An end that was not located has polygon 0, which makes this fail and leaves `length` at 0.
    // If the end cannot be reached, the corridor leads to the polygon nearest to it.
    query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, corridor.data(), &length,
                    MostCorners);
    if (length == 0) return {};

    std::array<Vec3, MostCorners> corners;
    query->findStraightPath(&start.point.x, &end.point.x, corridor.data(), length, &corners[0].x, nullptr, nullptr,
                            &count, MostCorners);
    // The first corner is the start itself and is left out: a count of 3 returns two corners, 0 or
    // 1 returns none.
    return {corners.begin() + std::min(count, 1), corners.begin() + count};
}
