/*
 * Sets a shaped text in a box: `Set` settles the font size, breaks the lines at that size and
 * places their glyphs from the top line down. `ShapedText` works in ems and the box in canvas
 * units, so lengths are divided or multiplied by the font size wherever the two meet. `Measure`
 * shares the breaking and sizing but does not shrink.
 */
#include "engine/ui/text/TextBlock.h"

#include <algorithm>

namespace {

// In ems, and the same for every face, so that a change of language does not move the lines.
constexpr float LineHeight = 1.4f;
constexpr float BaselineHeight = 0.35f;

constexpr float ShrinkStep = 0.95f;
constexpr float FitTolerance = 0.1f;

std::vector<TextLine> BreakLines(const ShapedText& text, const TextStyle& style, float width) {
    return text.BreakLines(style.wraps ? width / style.fontSize : Infinity);
}

Vec2 SizeOf(const std::vector<TextLine>& lines, const TextStyle& style) {
    if (lines.empty()) return {};
    const float widest = std::ranges::max(lines, {}, &TextLine::width).width;
    // Spacing counts between lines, not after the last: three lines at 1.5 are 1.4 * (1 + 2 * 1.5)
    // = 5.6 ems high.
    const float height = LineHeight * (1 + static_cast<float>(lines.size() - 1) * style.lineSpacing);
    return Vec2(widest, height) * style.fontSize;
}

bool Fits(const ShapedText& text, const TextStyle& style, Vec2 room) {
    const std::vector<TextLine> lines = BreakLines(text, style, room.x);
    const Vec2 excess = SizeOf(lines, style) - room;
    // Lines with a split word can be narrow enough, so the split has to be tested separately.
    return std::max(excess.x, excess.y) <= FitTolerance && std::ranges::none_of(lines, &TextLine::splitsWord);
}

TextStyle ShrunkToFit(const ShapedText& text, TextStyle style, Vec2 room) {
    while (style.minFontSize > 0 && style.fontSize > style.minFontSize && !Fits(text, style, room)) {
        // The last step lands exactly on the minimum, where the loop stops even if the text still
        // does not fit: from 32 with minimum 30, the sizes are 30.4 and 30.
        style.fontSize = std::max(style.fontSize * ShrinkStep, style.minFontSize);
    }
    return style;
}

void AddLine(TextBlock& block, const std::vector<ShapedGlyph>& glyphs, const Rect& lineBox) {
    block.lineBoxes.push_back(lineBox);
    // y grows upwards, so at font size 32 the baseline is 11.2 above the bottom of the line box.
    Vec2 pen = lineBox.Min() + Vec2(0, BaselineHeight * block.fontSize);
    for (const ShapedGlyph& glyph : glyphs) {
        block.glyphs.push_back({glyph.face, glyph.index, glyph.character, pen + glyph.offset * block.fontSize});
        pen.x += glyph.advance * block.fontSize;
    }
}

}  // namespace

TextBlock TextBlock::Set(const ShapedText& text, const TextStyle& wanted, const Rect& box) {
    const TextStyle style = ShrunkToFit(text, wanted, box.Size());
    TextBlock block{.fontSize = style.fontSize, .lines = BreakLines(text, style, box.width)};
    const Vec2 align = ToFraction(style.alignment);
    const float lineHeight = LineHeight * style.fontSize;

    // `align.y` is the share of the spare height left below the text: 1 puts it at the top. Text
    // higher than the box makes the spare height negative and sticks out.
    float top = box.Max().y - (box.height - SizeOf(block.lines, style).y) * (1 - align.y);
    for (const TextLine& line : block.lines) {
        const float width = line.width * style.fontSize;
        const float left = box.x + (box.width - width) * (line.rightToLeft ? 1 - align.x : align.x);
        AddLine(block, text.Glyphs(line), {left, top - lineHeight, width, lineHeight});
        top -= lineHeight * style.lineSpacing;
    }
    return block;
}

Vec2 TextBlock::Measure(const ShapedText& text, const TextStyle& style, float width) {
    return SizeOf(BreakLines(text, style, width), style);
}
