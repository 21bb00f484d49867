#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/IMeasurable.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/StyledText.h"
#include "engine/ui/text/TextBlock.h"

/// Text in its rectangle. Give it UTF-8 in reading order: it joins and orders right-to-left scripts itself.
/// Unlike other graphics it starts dark, and lets touches through.
class Label : public Graphic, public IMeasurable {
public:
    Label() : Label(false) {}
    static void Describe(TypeBuilder<Label>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    float FontSize() const { return fontSize; }
    void SetFontSize(float size);

    /// Whether any of its fonts has the character.
    bool HasCharacter(char32_t character) const;

    /// The text as it is set now.
    const TextBlock& Block() const;
    /// Where in `GetText()` each of the lines starts, in bytes.
    std::vector<std::size_t> LineStarts() const;
    /// The width of the first `count` characters.
    float WidthOf(std::size_t count) const { return Shaped().text.Width(0, count) * Block().fontSize; }

    float PreferredSize(Dimension dimension) const override;
    void Draw(CanvasMesh& mesh) override;

protected:
    explicit Label(bool markup);

private:
    struct Shaping {
        StyledText styled;
        ShapedText text;
    };

    struct Setting {
        Rect box;
        TextStyle style;
        TextBlock block;
    };

    TextStyle Style() const { return {fontSize, minFontSize, lineSpacing, alignment, wraps}; }
    std::vector<const FontFace*> Faces() const;
    const Shaping& Shaped() const;

    std::string text;
    bool markup;  ///< See `StyledText::Rich`.
    float fontSize = 32;
    float minFontSize = 0;
    float lineSpacing = 1;
    Alignment alignment = Alignment::Center;
    bool wraps = true;

    // Fetched or worked out when first needed.
    mutable std::vector<AssetRef<Font>> fonts;
    mutable std::optional<Shaping> shaping;
    mutable std::optional<Setting> setting;
};

/// A label that always understands markup.
class RichLabel : public Label {
public:
    RichLabel() : Label(true) {}
};
