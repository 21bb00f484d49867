/*
 * Builds two sets of ground models from a lattice, a painted one to look at and a plain, coarse
 * one to land on. Each brings its own rules for the vertices that the lattice must keep, then
 * sorts the triangles by their centres into the pieces of the landscape. For the visible ground, a
 * triangle is also cut along the edges of its coats, from the water down, and goes into a chunk
 * chosen by depth and sideways position. Finished meshes are shifted into their piece's own space.
 */
#include "bake/landscape/ground/GroundModels.h"

#include <algorithm>
#include <map>
#include <ranges>

#include <fmt/format.h>

namespace Bake::Landscape {

namespace {

constexpr float NearDepth = 16;
constexpr float MiddleDepth = 40;
constexpr float SolidDepth = 24;
constexpr float SolidTolerance = 0.04f;
constexpr float WaterGloss = 0.15f;
/// How far an edge may stray, near the camera.
constexpr float MarkTolerance = 0.02f;

using Polygon = std::vector<GroundSample>;

// How far the middle is from where a straight line between its neighbours would put it: values of
// 1 and 2 round a middle of 1.6 give 0.1. `read` may be a member pointer or a function.
template <class Read>
float Deviation(const GroundSample& a, const GroundSample& middle, const GroundSample& b, Read read) {
    return glm::length(std::invoke(read, middle) - (std::invoke(read, a) + std::invoke(read, b)) / 2.0f);
}

/// Whether one coat from `lowest` up covers all three, so that nothing below it shows.
bool IsCovered(const GroundSample& a, const GroundSample& middle, const GroundSample& b, size_t lowest) {
    // It has to be the same coat at all three points, since two different ones could leave a gap
    // between them. Above the topmost coat the loop is empty, and nothing is covered.
    for (size_t above = lowest; above < GroundSample::CoatCount; ++above) {
        const auto isUnder = [&](const GroundSample& sample) { return sample.coats[above].distance < 0; };
        if (isUnder(a) && isUnder(middle) && isUnder(b)) return true;
    }
    return false;
}

bool CoatNeedsMiddle(const GroundSample& a, const GroundSample& middle, const GroundSample& b, size_t coat,
                     float slack) {
    if (IsCovered(a, middle, b, coat + 1)) return false;
    const float distance = middle.coats[coat].distance;
    const auto edge = [&](const GroundSample& sample) { return sample.coats[coat].distance; };
    const auto color = [&](const GroundSample& sample) { return sample.coats[coat].color; };
    // An edge further from the middle than the two ends are cannot pass between them, so its bends
    // do not matter here. For neighbours 0.5 apart, only edges within 0.25 count.
    const bool isNearEdge = std::abs(distance) < Distance(a.position, b.position) / 2;
    return (isNearEdge && Deviation(a, middle, b, edge) > MarkTolerance * slack) ||
           (distance < 0 && Deviation(a, middle, b, color) > 0.03f * slack);
}

/// The limits are what just shows beside the track. They widen with the distance from the camera.
bool EyeNeedsMiddle(const GroundSample& a, const GroundSample& middle, const GroundSample& b) {
    // The factor is 1 up to z = 0, 2 at 16 and 4 at 48, so an error of 0.02 in position needs a
    // vertex at 0 but not at 16. Sun and openness are tested even under paint, because coats are
    // drawn with them too.
    const float slack = 1 + std::max(middle.position.z, 0.0f) / 16;
    return Deviation(a, middle, b, &GroundSample::position) > 0.014f * slack ||
           Deviation(a, middle, b, &GroundSample::normal) > 0.07f * slack ||
           (Deviation(a, middle, b, &GroundSample::color) > 0.016f * slack && !IsCovered(a, middle, b, 0)) ||
           Deviation(a, middle, b, &GroundSample::sun) > 0.07f * slack ||
           Deviation(a, middle, b, &GroundSample::openness) > 0.05f * slack ||
           std::ranges::any_of(std::views::iota(size_t(0), size_t(GroundSample::CoatCount)),
                               [&](size_t coat) { return CoatNeedsMiddle(a, middle, b, coat, slack); });
}

/// Whether a thin mark, or a thin gap in one, may slip between two neighbours: a coat's edge passes near both.
bool MayHideMark(const GroundSample& a, const GroundSample& b) {
    const float apart = Distance(a.position, b.position);
    return std::ranges::any_of(std::views::iota(size_t(0), size_t(GroundSample::CoatCount)), [&](size_t coat) {
        // No edge lies nearer to a point than its distance. If the two distances add up to the
        // whole gap or more, there is no room for an edge on the line between: 0.1 and 0.1 across
        // 0.25 leave some, 0.2 and 0.2 do not.
        return std::abs(a.coats[coat].distance) + std::abs(b.coats[coat].distance) < apart;
    });
}

/// Whether the middle lies on a mark, or in a gap, that a line between its neighbours would miss.
bool HidesMark(const GroundSample& a, const GroundSample& middle, const GroundSample& b) {
    return std::ranges::any_of(std::views::iota(size_t(0), size_t(GroundSample::CoatCount)), [&](size_t coat) {
        const float distance = middle.coats[coat].distance;
        // This is what would be drawn without the middle. With both neighbours 0.05 outside a mark
        // and the middle 0.03 inside, the signs differ and the error is 0.08, so the middle is
        // kept.
        const float between = (a.coats[coat].distance + b.coats[coat].distance) / 2;
        return (distance < 0) != (between < 0) && std::abs(distance - between) > MarkTolerance &&
               !IsCovered(a, middle, b, coat + 1);
    });
}

GroundSample Between(const GroundSample& a, const GroundSample& b, float share) {
    GroundSample sample{Lerp(a.position, b.position, share), Normalized(Lerp(a.normal, b.normal, share)),
                        Lerp(a.color, b.color, share),       {},
                        Lerp(a.sun, b.sun, share),           Lerp(a.openness, b.openness, share)};
    // The distances of all coats are carried along, because the new point may become a corner that
    // lower coats are cut against.
    for (size_t coat = 0; coat < sample.coats.size(); ++coat) {
        sample.coats[coat] = {Lerp(a.coats[coat].distance, b.coats[coat].distance, share),
                              Lerp(a.coats[coat].color, b.coats[coat].color, share)};
    }
    return sample;
}

/// Where a coat's edge crosses from `inside` to `outside`. One that passes within the tolerance of a corner goes
/// through it, which leaves no sliver to draw.
float CrossingShare(const GroundSample& inside, const GroundSample& outside, size_t coat) {
    // Distances of -0.1 inside and 0.3 outside cross at 0.25. On a side 0.25 long the slack is
    // 0.08, so a share of 0.05 becomes 0 and one of 0.95 becomes 1. The two signs must differ, or
    // there is no crossing to find.
    const float share = InverseLerp(inside.coats[coat].distance, outside.coats[coat].distance, 0);
    const float slack = MarkTolerance / Distance(inside.position, outside.position);
    return share < slack ? 0 : share > 1 - slack ? 1 : share;
}

/// Takes the part under a coat out of a polygon, and returns it.
Polygon CutOut(Polygon& polygon, size_t coat) {
    Polygon coated;
    Polygon bare;
    // Each corner goes to its own side and each crossing to both, in the order of the outline. A
    // triangle with one coated corner gives a coated triangle and a bare polygon of four corners.
    // If all is coated, the bare part is empty, and later cuts of it yield nothing.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const GroundSample* here = &polygon[i];
        const GroundSample* next = &polygon[(i + 1) % polygon.size()];
        const bool isCoated = here->coats[coat].distance < 0;
        (isCoated ? coated : bare).push_back(*here);
        if (isCoated == (next->coats[coat].distance < 0)) continue;
        // Always from the inside out, so that the triangle next door finds the very same point.
        if (!isCoated) std::swap(here, next);
        coated.push_back(Between(*here, *next, CrossingShare(*here, *next, coat)));
        bare.push_back(coated.back());
        // The corner outside may be nearer to another kind of soil, whose colour must not run in.
        if (coat != GroundSample::Water) coated.back().coats[coat].color = here->coats[coat].color;
    }
    // Replaced only now, as `here` and `next` point into the old polygon throughout the loop.
    polygon = std::move(bare);
    return coated;
}

// Without a `coat` the ground's own colour is used, and the gloss is 0. Vertices are not shared
// between polygons, so that colours can change sharply at an edge.
void AddPolygon(Mesh& mesh, const Polygon& polygon, std::optional<size_t> coat) {
    const uint32_t first = mesh.vertices.size();
    for (const GroundSample& sample : polygon) {
        mesh.vertices.push_back({.position = sample.position,
                                 .normal = sample.normal,
                                 .color = coat ? sample.coats[*coat].color : sample.color,
                                 .openness = sample.openness,
                                 .sun = sample.sun,
                                 .gloss = coat == GroundSample::Water ? WaterGloss : 0});
    }
    // A fan from the first corner, which fits only convex polygons. Cutting a triangle along
    // straight lines keeps its parts convex, and an empty part adds nothing.
    for (uint32_t i = 2; i < polygon.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

void AddPainted(Mesh& mesh, const GroundTriangle& triangle) {
    Polygon rest(triangle.begin(), triangle.end());
    // The topmost coat takes its share first and lower ones get what is left, so each spot is
    // drawn once and no surfaces lie on top of each other. The test comes before the decrement,
    // which lets the unsigned index reach 0.
    for (size_t coat = GroundSample::CoatCount; coat-- > 0;) AddPolygon(mesh, CutOut(rest, coat), coat);
    AddPolygon(mesh, rest, std::nullopt);
}

Vec3 CenterOf(const GroundTriangle& triangle) {
    return (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0f;
}

/// The view widens with depth, and so do the chunks.
std::string ChunkAt(const Extent& extent, Vec3 point) {
    const auto chunk = [&](const char* band, float width) {
        // Counted from the left end of the whole landscape, not of the piece. A point 1.6 segments
        // along is in "Near03", "Middle01" or "Far01", depending on its depth.
        return fmt::format("{}{:02}", band, FloorToInt((point.x - extent.left) / width));
    };
    if (point.z < NearDepth) return chunk("Near", Extent::LoopSegmentLength / 2);
    return chunk(point.z < MiddleDepth ? "Middle" : "Far", Extent::LoopSegmentLength);
}

void AddSurface(Model& model, Mesh mesh, Vec3 origin) {
    mesh.Transform(ComposeMatrix(-origin, {}, Vec3(1)));
    // The surface belongs to the part added last, so a part has to be pushed before its surface.
    // Solid ground has no parts and gets -1.
    model.surfaces.push_back({std::move(mesh), {.name = "ground"}, int(model.parts.size()) - 1});
}

}  // namespace

size_t PieceCount(const Extent& extent) {
    return extent.isLoop ? RoundToInt(extent.Length() / Extent::LoopSegmentLength) : 1;
}

size_t PieceAt(const Extent& extent, float x) {
    // The clamp keeps a point on the right end in the last piece, and all points in piece 0 where
    // there is no loop. Were segments 20 long and the left end at -40, x = 5 would fall in piece
    // 2, whose origin is at 0.
    return Clamp(FloorToInt((x - extent.left) / Extent::LoopSegmentLength), 0, PieceCount(extent) - 1);
}

Vec3 PieceOrigin(const Extent& extent, size_t piece) {
    return extent.isLoop ? Axis::Right * (extent.left + piece * Extent::LoopSegmentLength) : Vec3{};
}

std::vector<Model> MakeVisibleGround(const Extent& extent, GroundLattice& lattice) {
    std::vector<std::map<std::string, Mesh>> chunks(PieceCount(extent));
    lattice.ForEachTriangle({EyeNeedsMiddle, MayHideMark, HidesMark}, [&](const GroundTriangle& triangle) {
        const Vec3 center = CenterOf(triangle);
        // The centre puts a triangle into exactly one chunk, even where it reaches across a
        // border. A chunk comes into being with its first triangle, so there are no empty parts.
        AddPainted(chunks[PieceAt(extent, center.x)][ChunkAt(extent, center)], triangle);
    });
    std::vector<Model> models(chunks.size());
    for (size_t piece = 0; piece < models.size(); ++piece) {
        for (auto& [name, mesh] : chunks[piece]) {
            models[piece].parts.push_back({.name = name});
            AddSurface(models[piece], std::move(mesh), PieceOrigin(extent, piece));
        }
    }
    return models;
}

std::vector<Model> MakeSolidGround(const Extent& extent, GroundLattice& lattice) {
    const auto needsMiddle = [](const GroundSample& a, const GroundSample& middle, const GroundSample& b) {
        // Only the shape counts here. The limit is 0.04 up to z = 8 and then grows quickly, to
        // 0.44 at 18.
        const float slack = 1 + std::max(middle.position.z - 8, 0.0f);
        return Deviation(a, middle, b, &GroundSample::position) > SolidTolerance * slack;
    };
    std::vector<Mesh> meshes(PieceCount(extent));
    // Without `mayHide` the lattice skips its finest level, as thin paint does not matter to this
    // ground.
    lattice.ForEachTriangle({needsMiddle}, [&](const GroundTriangle& triangle) {
        const Vec3 center = CenterOf(triangle);
        // Whole triangles are kept or dropped by their centres, so the far border follows their
        // outlines and is not cut straight at this depth.
        if (center.z < SolidDepth)
            AddPolygon(meshes[PieceAt(extent, center.x)], {triangle.begin(), triangle.end()}, {});
    });
    std::vector<Model> models(meshes.size());
    for (size_t piece = 0; piece < models.size(); ++piece) {
        AddSurface(models[piece], std::move(meshes[piece]), PieceOrigin(extent, piece));
    }
    return models;
}

}  // namespace Bake::Landscape
