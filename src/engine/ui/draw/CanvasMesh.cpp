/*
 * Collects triangles in clip space and joins neighbours with equal paint and scissor into batches.
 * Quads, fans and glyphs all end in `AddPiece`, which applies the latest placement, so `Place` has
 * to come before the shapes it is meant for. Drawing order is the order of adding.
 */
#include "engine/ui/draw/CanvasMesh.h"

#include <array>

namespace {

constexpr std::array<Vec2, 4> UnitSquare{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

}  // namespace

void CanvasMesh::Clear() {
    // Batches point into the vertices by index, so both are emptied together.
    vertices.clear();
    batches.clear();
}

void CanvasMesh::AddQuad(const CanvasPaint& paint, const PictureQuad& quad, Color color) {
    AddPiece(paint, quad, UnitSquare, color);
}

void CanvasMesh::AddFan(const CanvasPaint& paint, const Rect& area, std::span<const Vec2> fan, Color color) {
    AddPiece(paint, {area}, fan, color);
}

void CanvasMesh::AddGlyph(const FontFace& face, std::uint32_t glyph, Vec2 pen, float fontSize, Color color) {
    // Looked up at its size in pixels: font size 20 at 1.5 pixels a unit asks for 30.
    const std::optional<AtlasGlyph> found = atlas.Find(face, glyph, RoundToInt(fontSize * placement.pixelsPerUnit));
    if (!found || found->quad.width == 0) return;
    const float side = GlyphAtlas::Size;
    const Rect area = Rect::FromCorners(pen + found->quad.Min() * fontSize, pen + found->quad.Max() * fontSize);
    const Rect uv = Rect::FromCorners(found->pixels.Min() / side, found->pixels.Max() / side);
    AddQuad({.isGlyphs = true}, {area, uv}, color);
}

void CanvasMesh::AddPiece(const CanvasPaint& paint, const PictureQuad& whole, std::span<const Vec2> fan, Color color) {
    const float alpha = Clamp01(color.a * placement.alpha);
    // Leaves before `BatchFor`, so an invisible piece does not split the batch around it.
    if (alpha == 0) return;
    const Vec4 premultiplied = color.WithAlpha(1).ToVec4() * alpha;
    Batch& batch = BatchFor(paint);
    // Each triangle joins the first point to two neighbours: four points give two triangles, or
    // six vertices.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        for (const Vec2& point : {fan[0], fan[i - 1], fan[i]}) {
            const Vec4 position = placement.localToClip * Vec4(PointIn(whole.area, point), 0, 1);
            vertices.push_back({position, PointIn(whole.uv, point), premultiplied});
            ++batch.vertexCount;
        }
    }
}

CanvasMesh::Batch& CanvasMesh::BatchFor(const CanvasPaint& paint) {
    // Only the last batch may grow; adding to an earlier one with the same paint would draw the
    // piece beneath what came between.
    if (batches.empty() || batches.back().paint != paint || batches.back().scissor != placement.scissor) {
        batches.push_back({paint, placement.scissor, static_cast<int>(vertices.size())});
    }
    return batches.back();
}
