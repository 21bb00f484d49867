/*
 * Shapes each paragraph once to learn the advance of its characters, then breaks lines by adding
 * those numbers up. `Glyphs` shapes a finished line afresh, since joins and kerning depend on
 * which characters share it.
 */
#include "engine/ui/text/ShapedText.h"

#include <numeric>

#include "engine/ui/text/Unicode.h"

namespace {

/// A label made exactly as wide as its text must not wrap through rounding.
constexpr float WidthTolerance = 1e-3f;

}  // namespace

ShapedText::ShapedText(std::u32string text, FontChain chain)
    : characters(std::move(text)), faces(chain.begin(), chain.end()), advances(characters.size()) {
    const std::u32string_view all = characters;
    // `<=` gives an empty text one empty paragraph, and a text that ends in a line feed an empty
    // last one.
    for (std::size_t begin = 0; begin <= all.size(); begin = paragraphs.back().end + 1) {
        const std::size_t end = std::min(all.find('\n', begin), all.size());
        paragraphs.push_back({begin, end, 0, StartsRightToLeft(all.substr(begin, end - begin))});
        Measure(paragraphs.back());
    }
}

void ShapedText::Measure(const TextLine& paragraph) {
    for (const ShapedGlyph& glyph : Glyphs(paragraph)) advances[glyph.character] += glyph.advance;
}

std::vector<TextLine> ShapedText::BreakLines(float maxWidth) const {
    std::vector<TextLine> lines;
    for (TextLine rest : paragraphs) {
        // Runs at least once, so an empty paragraph still takes up a line.
        do {
            lines.push_back(FillLine(rest, maxWidth + WidthTolerance));
            rest.begin = lines.back().end;
            while (rest.begin < rest.end && characters[rest.begin] == ' ') ++rest.begin;
        } while (rest.begin < rest.end);
    }
    return lines;
}

/// As much of `rest` as fits, and at least one character.
TextLine ShapedText::FillLine(TextLine rest, float maxWidth) const {
    std::size_t lastBreak = rest.begin;
    float width = 0;
    for (std::size_t i = rest.begin; i < rest.end; ++i) {
        if (i > rest.begin && CanBreakBefore(i)) lastBreak = i;
        width += advances[i];
        // Characters without an advance, such as the rest of a ligature, stay with the one before
        // them.
        if (width <= maxWidth || i == rest.begin || advances[i] == 0) continue;
        rest.splitsWord = lastBreak == rest.begin;
        // Moving `end` back to `i` or earlier also ends the loop. With advances of 0.5 and room
        // for 2, "ab cd" overflows at 'd' and is cut at the blank, the last place to break.
        rest.end = rest.splitsWord ? i : lastBreak;
    }
    rest.width = Width(rest.begin, rest.end);
    return rest;
}

bool ShapedText::CanBreakBefore(std::size_t character) const {
    const char32_t previous = characters[character - 1];
    // Breaks come after a hyphen, or before the first of several blanks, which keeps those blanks
    // out of the line's width.
    return previous == '-' || (characters[character] == ' ' && previous != ' ');
}

std::vector<ShapedGlyph> ShapedText::Glyphs(const TextLine& line) const {
    const auto text = std::u32string_view(characters).substr(line.begin, line.end - line.begin);
    std::vector<ShapedGlyph> glyphs = FontFace::Shape(text, faces, line.rightToLeft);
    // Shaping counted from the start of the line.
    for (ShapedGlyph& glyph : glyphs) glyph.character += line.begin;
    return glyphs;
}

float ShapedText::Width(std::size_t begin, std::size_t end) const {
    // Bounds past the end are cut back, and a reversed range adds up to 0.
    end = std::min(end, advances.size());
    const auto run = std::span(advances).first(end).subspan(std::min(begin, end));
    return std::accumulate(run.begin(), run.end(), 0.0f);
}
