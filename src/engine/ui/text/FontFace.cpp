/*
 * Turns characters into positioned glyphs with raqm, and glyphs into pixels with FreeType. `Shape`
 * picks a face for each character, lays the line out at one fixed size and returns lengths in ems,
 * while `Rasterize` draws at the size asked for. Both set the size of the same FreeType face, so
 * each goes through `AtSize` first.
 */
#include "engine/ui/text/FontFace.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <raqm.h>

namespace {

/// Lines are shaped unhinted at this one size and scaled, so a text breaks alike on every screen.
constexpr int ShapingPixelsPerEm = 256;
// FreeType and raqm count in 64ths of a pixel, so an advance of 8192 units is 8192 / (256 * 64) =
// 0.5 em.
constexpr float EmsPerShapingUnit = 1.0f / (ShapingPixelsPerEm * 64);

std::uint32_t facesMade = 0;

/// Blanks stay in the face of the word before them, so that they match its width and do not split its run.
std::vector<const FontFace*> ChooseFaces(std::u32string_view line, FontChain faces) {
    std::vector<const FontFace*> chosen;
    for (const char32_t character : line) {
        const auto found = std::ranges::find_if(faces, [&](auto* face) { return face->HasCharacter(character); });
        // A blank at the start of the line has no word before it, so it is looked up like any
        // other character.
        if (character == ' ' && !chosen.empty()) {
            chosen.push_back(chosen.back());
        } else {
            // A character that no face has goes to the first face, which shows its missing-glyph
            // shape.
            chosen.push_back(found == faces.end() ? faces.front() : *found);
        }
    }
    return chosen;
}

}  // namespace

struct FontFace::Loaded {
    // This frees the face as well, and runs before `bytes` is destroyed, as FreeType needs.
    ~Loaded() { FT_Done_FreeType(library); }

    FT_Face AtSize(int pixelsPerEm) const {
        if (face->size->metrics.y_ppem != pixelsPerEm) FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
        return face;
    }

    std::string bytes;  ///< FreeType reads them for as long as the face lives.
    FT_Library library = nullptr;
    FT_Face face = nullptr;  ///< Owned by the library.
};

FontFace::FontFace(std::string fileBytes) : loaded(std::make_unique<Loaded>()), id(++facesMade) {
    loaded->bytes = std::move(fileBytes);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(loaded->bytes.data());
    const auto size = static_cast<FT_Long>(loaded->bytes.size());
    // The face is opened only once the library is up. On a throw, `loaded` is already built and
    // frees whatever was made.
    if (FT_Init_FreeType(&loaded->library) != 0 || FT_New_Memory_Face(loaded->library, bytes, size, 0, &loaded->face)) {
        throw std::runtime_error("Not a TrueType or OpenType font");
    }
}

// Defaulted here, where `Loaded` is complete, because the `unique_ptr` has to delete it.
FontFace::~FontFace() = default;

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view line, FontChain faces, bool rightToLeft) {
    if (line.empty()) return {};
    const std::vector<const FontFace*> chosen = ChooseFaces(line, faces);
    const std::vector<std::uint32_t> codes(line.begin(), line.end());

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // Ranges of one character let the face change anywhere in the line.
        raqm_set_freetype_face_range(shaper.get(), chosen[i]->loaded->AtSize(ShapingPixelsPerEm), i, 1);
    }
    // On failure the line has no glyphs, so it measures 0 and draws nothing.
    if (!raqm_layout(shaper.get())) return {};

    std::size_t count = 0;
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        // The text went in as UTF-32, so a cluster is an index into `line`, and thus into
        // `chosen`.
        glyphs.push_back({.face = chosen[glyph.cluster],
                          .index = glyph.index,
                          .character = glyph.cluster,
                          .offset = Vec2(glyph.x_offset, glyph.y_offset) * EmsPerShapingUnit,
                          .advance = static_cast<float>(glyph.x_advance) * EmsPerShapingUnit});
    }
    return glyphs;
}

bool FontFace::HasCharacter(char32_t character) const { return FT_Get_Char_Index(loaded->face, character) != 0; }

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, int pixelsPerEm) const {
    FT_Face face = loaded->AtSize(pixelsPerEm);
    // Embedded bitmaps are refused so that the outline gets drawn at exactly this size.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& pixels = face->glyph->bitmap;
    GlyphBitmap bitmap{.size = IntVec2(pixels.width, pixels.rows)};
    // `bitmap_top` is the height of the top edge above the baseline: 10, with 14 rows, puts the
    // bottom at -4.
    bitmap.bottomLeft = {face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y};
    for (int y = 0; y < bitmap.size.y; ++y) {
        // Rows can be padded to `pitch` bytes, so they are copied one by one without the padding.
        const std::uint8_t* row = pixels.buffer + y * pixels.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + pixels.width);
    }
    return bitmap;
}
