#pragma once

#include "engine/ui/layout/Alignment.h"
#include "engine/ui/text/ShapedText.h"

struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    float fontSize = 32;    ///< Canvas units to the em.
    float minFontSize = 0;  ///< Above 0, a text too big for its box shrinks as far as this.
    float lineSpacing = 1;
    Alignment alignment = Alignment::Center;  ///< Left and right swap for a right-to-left paragraph.
    bool wraps = true;
};

struct PlacedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t index = 0;
    std::size_t character = 0;
    Vec2 pen;  ///< On the baseline.
};

/// A text set in a box.
struct TextBlock {
    static TextBlock Set(const ShapedText& text, const TextStyle& style, const Rect& box);
    /// The size of the text at the style's full font size, in lines no wider than `width` if it wraps.
    static Vec2 Measure(const ShapedText& text, const TextStyle& style, float width = Infinity);

    float fontSize = 0;  ///< After shrinking to fit.
    std::vector<TextLine> lines;
    std::vector<Rect> lineBoxes;
    std::vector<PlacedGlyph> glyphs;
};
