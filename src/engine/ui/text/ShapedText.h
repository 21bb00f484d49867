#pragma once

#include <vector>

#include "engine/ui/text/FontFace.h"

/// A run of characters that share one line.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;  ///< Before the line feed or the blanks at which the line was broken.
    float width = 0;      ///< Ems.
    bool rightToLeft = false;
    bool splitsWord = false;  ///< Ends inside a word that is too long for any line.
};

/// A text measured once, in ems, so that it can be broken into lines at any size and width cheaply.
class ShapedText {
public:
    ShapedText() = default;
    /// The faces must outlive this.
    ShapedText(std::u32string characters, FontChain faces);

    /// Breaks at line feeds, and at blanks and hyphens where a line would be wider than `maxWidth` ems.
    std::vector<TextLine> BreakLines(float maxWidth = Infinity) const;
    /// From left to right, whichever way the line is read. `character` counts from the start of the text.
    std::vector<ShapedGlyph> Glyphs(const TextLine& line) const;
    /// The width in ems of the characters from `begin` up to `end`.
    float Width(std::size_t begin, std::size_t end) const;

private:
    void Measure(const TextLine& paragraph);
    TextLine FillLine(TextLine rest, float maxWidth) const;
    bool CanBreakBefore(std::size_t character) const;

    std::u32string characters;
    std::vector<const FontFace*> faces;
    std::vector<float> advances;       ///< For each character; a ligature's goes to its first.
    std::vector<TextLine> paragraphs;  ///< The lines when only line feeds break them.
};
