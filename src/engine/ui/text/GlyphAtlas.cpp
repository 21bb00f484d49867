/*
 * Caches rasterized glyphs in one square picture. `Find` looks a glyph up by face, index and size;
 * on a miss it rasterizes it, reserves a spot with `Allocate` and copies it in with `Paint`. Space
 * is given back only by `Clear`, which empties everything at once.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace {

/// Clear pixels round each glyph, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int Margin = 1;

}  // namespace

std::optional<AtlasGlyph> GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph, int pixelsPerEm) {
    pixelsPerEm = Clamp(pixelsPerEm, 1, MaxPixelsPerEm);
    // The size has the low 8 bits, so `MaxPixelsPerEm` must stay below 256. The glyph index sits
    // above it and the face id in the upper 32.
    const std::uint64_t key = std::uint64_t{face.Id()} << 32 | glyph << 8 | pixelsPerEm;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    const GlyphBitmap bitmap = face.Rasterize(glyph, pixelsPerEm);
    // A blank is remembered too, but takes no room.
    if (bitmap.coverage.empty()) return glyphs[key] = {};
    const IntVec2 size = bitmap.size + 2 * Margin;
    const std::optional<IntVec2> corner = Allocate(size);
    if (!corner) return std::nullopt;

    Paint(bitmap, *corner + Margin);
    const auto em = static_cast<float>(pixelsPerEm);
    const IntVec2 origin = bitmap.bottomLeft - Margin;
    return glyphs[key] = {Rect::FromCorners(Vec2(origin) / em, Vec2(origin + size) / em),
                          Rect::FromCorners(*corner, *corner + size)};
}

void GlyphAtlas::Clear() { *this = {}; }

bool GlyphAtlas::TakeChanged() { return std::exchange(hasChanged, false); }

std::optional<IntVec2> GlyphAtlas::Allocate(IntVec2 size) {
    // Starts a new shelf above the tallest glyph of this one. At cursor (1000, 40) with shelf
    // height 30, a glyph 40 wide goes to (0, 70).
    if (cursor.x + size.x > Size) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (size.x > Size || cursor.y + size.y > Size) {
        isFull = true;
        return std::nullopt;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

void GlyphAtlas::Paint(const GlyphBitmap& bitmap, IntVec2 corner) {
    coverage.resize(std::size_t{Size} * Size);
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Flips the rows, as the atlas starts at the bottom: with 3 rows at `corner.y` 10, row 0
        // lands on 12.
        const int y = corner.y + bitmap.size.y - 1 - row;
        std::copy_n(&bitmap.coverage[row * bitmap.size.x], bitmap.size.x, &coverage[y * Size + corner.x]);
    }
    hasChanged = true;
}
