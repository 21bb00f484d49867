/*
 * Turns text into placed glyphs in two cached steps. `Shaped` reads the markup and shapes the
 * characters with the fonts, whatever the size or the rectangle. `Block` then sets the result in
 * lines, and does so again when the rectangle or the style has changed. Drawing and finding line
 * starts use both, while measuring sets the shaped text afresh for the width in question.
 */
#include "engine/ui/graphics/Label.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/draw/CanvasMesh.h"

namespace {

/// In order of preference.
constexpr std::array FontNames{"Quicksand-Bold", "Lemonada-SemiBold"};
constexpr Color Ink{0.29f, 0.165f, 0.149f};
constexpr float SmallestFontSize = 1;

}  // namespace

Label::Label(bool markup) : markup(markup) {
    SetColor(Ink);
    SetTakesTouches(false);
}

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>();
    type.Property("text", &Label::GetText, &Label::SetText);
    type.Property("fontSize", &Label::FontSize, &Label::SetFontSize);
    type.Field("minFontSize", &Label::minFontSize);
    type.Field("lineSpacing", &Label::lineSpacing);
    type.Field("alignment", &Label::alignment);
    type.Field("wraps", &Label::wraps);
    type.Field("markup", &Label::markup);
}

void Label::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    shaping.reset();
    // `Block` compares only the rectangle and the style, so without this it would keep the old
    // text's glyphs.
    setting.reset();
    InvalidateLayout();
}

// No cache needs dropping: shaping does not depend on the size, and `Block` sees the new one in
// `Style()`.
void Label::SetFontSize(float size) {
    fontSize = std::max(size, SmallestFontSize);
    InvalidateLayout();
}

bool Label::HasCharacter(char32_t character) const {
    return std::ranges::any_of(Faces(), [&](const FontFace* face) { return face->HasCharacter(character); });
}

// The reference points into the cache, so its content changes once a later call finds another
// rectangle, style or text.
const TextBlock& Label::Block() const {
    const Rect box = GetRectTransform().GetRect();
    if (!setting || setting->box != box || setting->style != Style()) {
        setting = {box, Style(), TextBlock::Set(Shaped().text, Style(), box)};
    }
    return setting->block;
}

std::vector<std::size_t> Label::LineStarts() const {
    const std::vector<StyledText::Style>& styles = Shaped().styled.styles;
    std::vector<std::size_t> starts;
    for (const TextLine& line : Block().lines) {
        // Lines count characters, while the caller wants bytes of the source. A last line without
        // characters begins past the final style and gets the end of the text.
        starts.push_back(line.begin < styles.size() ? styles[line.begin].sourceOffset : text.size());
    }
    return starts;
}

float Label::PreferredSize(Dimension dimension) const {
    // A width is measured without wrapping. A height depends on the present width, which must be
    // settled before it.
    const float width = dimension == Horizontal ? Infinity : GetRectTransform().Size().x;
    return TextBlock::Measure(Shaped().text, Style(), width)[dimension];
}

void Label::Draw(CanvasMesh& mesh) {
    const TextBlock& block = Block();
    for (const PlacedGlyph& glyph : block.glyphs) {
        const std::optional<Color>& marked = Shaped().styled.styles[glyph.character].color;
        // Marked text keeps its own colour but fades with the label: 0.5 in the markup and 0.5 on
        // the label give 0.25.
        const Color color = marked ? marked->WithAlpha(marked->a * Alpha()) : GetColor();
        mesh.AddGlyph(*glyph.face, glyph.index, glyph.pen, block.fontSize, color);
    }
}

// Loads the fonts on the first call only; the number already held is the index of the next name.
std::vector<const FontFace*> Label::Faces() const {
    while (fonts.size() < FontNames.size()) fonts.push_back(RequireAsset<Font>(FontNames[fonts.size()]));
    std::vector<const FontFace*> faces;
    for (const AssetRef<Font>& font : fonts) faces.push_back(&font->Face());
    return faces;
}

const Label::Shaping& Label::Shaped() const {
    if (!shaping) {
        StyledText styled = markup ? StyledText::Rich(text) : StyledText::Plain(text);
        // Has to come before `styled` is moved from, as it reads its characters.
        ShapedText shaped(styled.characters, Faces());
        shaping = {std::move(styled), std::move(shaped)};
    }
    return *shaping;
}
