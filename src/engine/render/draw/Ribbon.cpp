/*
 * Builds a flat band as a triangle mesh: a quad for each segment, and a fan of wedges at each
 * corner and both ends. Build walks the points once and remembers the last usable side direction,
 * from which the next corner is measured. Fewer than two points give an empty mesh.
 */
#include "engine/render/draw/Ribbon.h"

namespace {

constexpr float DegreesPerWedge = 30;

class RibbonBuilder {
public:
    RibbonBuilder(std::span<const RibbonPoint> points, Vec3 facing) : points(points), facing(facing) {}

    MeshData Build() && {
        Vec3 lastSide;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec3 side = Normalized(Cross(facing, points[i].position - points[i - 1].position));
            // Segments with no extent across `facing` give a zero side and are skipped, leaving
            // lastSide for the next corner.
            if (side == Vec3{}) continue;
            const float turn = lastSide == Vec3{} ? 180 : SignedAngle(lastSide, side, facing);
            // The fan starts at the new segment's outer edge and turns back to the old one's. For
            // the first segment the 180 degrees make the starting cap.
            AddFan(i - 1, turn > 0 ? -side : side, -turn);
            mesh.AddQuad(AddVertex(i - 1, -side, 0), AddVertex(i - 1, side, 1), AddVertex(i, side, 1),
                         AddVertex(i, -side, 0));
            lastSide = side;
        }
        if (lastSide != Vec3{}) AddFan(points.size() - 1, lastSide, -180);
        return std::move(mesh);
    }

private:
    /// Fills the gap on the outside of a turn; an end is a turn of half a circle.
    void AddFan(std::size_t index, Vec3 from, float degrees) {
        // Rounding up keeps wedges at 30 degrees or less: a turn of 100 degrees gets 4 wedges of
        // 25.
        const int wedges = CeilToInt(std::abs(degrees) / DegreesPerWedge);
        const std::uint32_t center = AddVertex(index, {}, 0.5f);
        AddVertex(index, from, 1);
        for (int wedge = 1; wedge <= wedges; ++wedge) {
            const Quat turn = AngleAxis(degrees * static_cast<float>(wedge) / static_cast<float>(wedges), facing);
            const std::uint32_t rim = AddVertex(index, turn * from, 1);
            mesh.indices.insert(mesh.indices.end(), {center, rim - 1, rim});
        }
    }

    // Here u follows the point's index, not its distance: index 1 of 5 points gets 0.25. A zero
    // side gives the centre line.
    std::uint32_t AddVertex(std::size_t index, Vec3 side, float v) {
        const RibbonPoint& point = points[index];
        const float u = static_cast<float>(index) / static_cast<float>(points.size() - 1);
        mesh.vertices.push_back(
            {.position = point.position + side * (point.width / 2), .albedo = ToAlbedo(point.color), .uv = {u, v}});
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }

    std::span<const RibbonPoint> points;
    Vec3 facing;
    MeshData mesh;
};

}  // namespace

MeshData BuildRibbon(std::span<const RibbonPoint> points, Vec3 facing) { return RibbonBuilder(points, facing).Build(); }
