#pragma once

#include <optional>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/ui/text/FontFace.h"

struct AtlasGlyph {
    Rect quad;    ///< From the pen, in ems. Empty for a blank.
    Rect pixels;  ///< In the atlas, whose first row is its bottom one.
};

/// One picture holding every glyph in use, each drawn at the size at which it appears on the screen.
class GlyphAtlas {
public:
    static constexpr int Size = 1024;
    /// Larger text is magnified.
    static constexpr int MaxPixelsPerEm = 160;

    /// Adds the glyph when it is new. None when there is no room for it.
    std::optional<AtlasGlyph> Find(const FontFace& face, std::uint32_t glyph, int pixelsPerEm);
    /// Whether a glyph has been turned away since the last `Clear`.
    bool IsFull() const { return isFull; }
    void Clear();

    /// A byte for each pixel; empty until the first glyph is added.
    std::span<const std::uint8_t> Coverage() const { return coverage; }
    /// Whether glyphs were added since the last call.
    bool TakeChanged();

private:
    std::optional<IntVec2> Allocate(IntVec2 size);
    void Paint(const GlyphBitmap& bitmap, IntVec2 corner);

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
    std::vector<std::uint8_t> coverage;
    IntVec2 cursor;  ///< Glyphs stand side by side on shelves; this is the next free spot on the top one.
    int shelfHeight = 0;
    bool isFull = false;
    bool hasChanged = false;
};
