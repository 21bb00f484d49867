/*
 * Collects what one camera draws and puts it in painting order. Add stores each draw with its run
 * of placements, Arrange partitions, sorts and merges the draws, and Items, Instances and PartRows
 * hand out the result. Draws refer to placements by index range into one shared array, so merging
 * rebuilds both arrays together.
 */
#include "engine/render/draw/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/resources/Material.h"

namespace {

bool IsOpaque(const DrawItem& item) { return item.finish.blend == Blend::Opaque; }

// Depth comes last because a merged draw keeps the depth of its first item, which is then the
// nearest of its run.
auto ByGeometry(const DrawItem& item) { return std::tuple(item.mesh->Serial(), item.indices.first, item.depth); }

/// The ground goes late, because all but the sky stands in front of it.
float FrontToBack(const DrawItem& item) { return item.depth + (item.finish.shading == Shading::Ground ? 1e4f : 0); }

auto BackToFront(const DrawItem& item) { return std::pair(item.sorting, -item.depth); }

bool DrawAlike(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.indices == b.indices && a.finish == b.finish && a.partRows == b.partRows;
}

}  // namespace

Finish Finish::Of(const Material& material) {
    return {material.shading, material.blend, material.twoSided, material.picture.Get(), material.GetPictureWindow()};
}

void DrawList::Add(DrawItem item, std::span<const Placement> copies) {
    // A NaN depth compares false with everything, which would break the ordering that the sorts in
    // Arrange rely on.
    if (copies.empty() || item.indices.count == 0 || std::isnan(item.depth)) return;
    item.instances = {instances.size(), copies.size()};
    instances.insert(instances.end(), copies.begin(), copies.end());
    items.push_back(item);
}

DrawItem DrawList::Quad(const Finish& finish, Vec3 position, SortingKey sorting) const {
    return {&quad, quad.AllIndices(), finish, sorting, viewpoint.DepthOf(position)};
}

// The range counts rows, three to a matrix: with 3 rows stored, two more matrices return first 3
// and count 6. The fourth row of an affine matrix is constant and is dropped.
IndexRange DrawList::AddParts(std::span<const Mat4> matrices) {
    const std::size_t first = partRows.size();
    for (const Mat4& matrix : matrices) {
        const Mat4 rows = glm::transpose(matrix);
        partRows.insert(partRows.end(), {rows[0], rows[1], rows[2]});
    }
    return {first, partRows.size() - first};
}

void DrawList::Arrange() {
    const auto blended = std::ranges::stable_partition(items, IsOpaque);
    std::ranges::stable_sort(items.begin(), blended.begin(), {}, ByGeometry);
    std::ranges::stable_sort(blended, {}, BackToFront);
    // Only adjacent draws merge, so this must follow the sorts; blended draws thereby keep their
    // order.
    MergeNeighbours();
    // Merging replaced the vector, so the end of the opaque draws is searched for anew.
    std::ranges::stable_sort(items.begin(), std::ranges::partition_point(items, IsOpaque), {}, FrontToBack);
}

void DrawList::MergeNeighbours() {
    std::vector<DrawItem> merged;
    std::vector<Placement> ordered;
    ordered.reserve(instances.size());
    for (const DrawItem& item : items) {
        const auto copies = item.instances.Of(instances);
        // A culled draw has one winding for all its copies, so mirrored and plain ones stay apart.
        const bool joins = !merged.empty() && DrawAlike(merged.back(), item) &&
                           (item.finish.twoSided || ordered.back().IsMirrored() == copies.front().IsMirrored());
        // The count starts at 0 and grows below: runs of 2 and 3 copies become {0, 2}, then {0,
        // 5}.
        if (!joins) merged.emplace_back(item).instances = {ordered.size(), 0};
        merged.back().instances.count += copies.size();
        ordered.insert(ordered.end(), copies.begin(), copies.end());
    }
    items = std::move(merged);
    instances = std::move(ordered);
}
