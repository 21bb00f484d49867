#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

class FontFace;

/// Faces in order of preference: each character comes from the first that has it. Never empty.
using FontChain = std::span<const FontFace* const>;

/// One glyph of a shaped line. Lengths are in ems.
struct ShapedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t index = 0;    ///< In the face.
    std::size_t character = 0;  ///< The first character that it stands for.
    Vec2 offset;
    float advance = 0;
};

/// The coverage of one glyph, a byte for each pixel, top row first.
struct GlyphBitmap {
    IntVec2 size;
    IntVec2 bottomLeft;  ///< From the pen, in pixels.
    std::vector<std::uint8_t> coverage;
};

/// One font file.
class FontFace {
public:
    /// Throws when the bytes are not a font.
    explicit FontFace(std::string fileBytes);
    ~FontFace();

    /// Joins, kerns and orders the characters of one line. The glyphs run from left to right.
    static std::vector<ShapedGlyph> Shape(std::u32string_view line, FontChain faces, bool rightToLeft);

    /// Unlike its address, never used again by a later face.
    std::uint32_t Id() const { return id; }
    bool HasCharacter(char32_t character) const;
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Loaded;

    std::unique_ptr<Loaded> loaded;
    std::uint32_t id;
};
