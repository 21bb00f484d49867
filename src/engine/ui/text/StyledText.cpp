/*
 * Splits marked-up text into characters and a style for each. `Parse` walks the bytes: a tag that
 * `ApplyTag` recognizes only changes the stack of open colours, and anything else is decoded with
 * the top colour as its style. `Plain` takes the same path without looking for tags.
 */
#include "engine/ui/text/StyledText.h"

#include "engine/ui/text/Unicode.h"

namespace {

constexpr std::string_view OpeningTag = "<color=#";
constexpr std::string_view ClosingTag = "</color>";
/// These change nothing: the game's fonts are bold already.
constexpr std::string_view BoldTags[] = {"<b>", "</b>"};

std::optional<Color> ParseColor(std::string_view digits) {
    // Up to four digits are shorthand, so "f80" is read as "ff8800".
    if (digits.size() > 4) return Color::FromHex(digits);
    std::string doubled;
    for (const char digit : digits) doubled.append(2, digit);
    return Color::FromHex(doubled);
}

/// Applies the tag that `text` starts with and gives its length; 0 when there is none.
std::size_t ApplyTag(std::string_view text, std::vector<Color>& colors) {
    for (const std::string_view tag : BoldTags) {
        if (text.starts_with(tag)) return tag.size();
    }
    // A closing tag with no colour open falls through and stays in the text.
    if (text.starts_with(ClosingTag) && !colors.empty()) {
        colors.pop_back();
        return ClosingTag.size();
    }
    if (!text.starts_with(OpeningTag)) return 0;
    const std::size_t end = text.find('>');
    if (end == text.npos) return 0;
    const std::optional<Color> color = ParseColor(text.substr(OpeningTag.size(), end - OpeningTag.size()));
    // As with a missing '>', a colour that cannot be read leaves the tag visible as text.
    if (!color) return 0;
    colors.push_back(*color);
    return end + 1;
}

/// The bytes of the first character.
std::string_view FirstCharacter(std::string_view text) {
    // Starts at 1 so that `Parse` moves on even from a malformed byte. Bytes of the form 10xxxxxx
    // continue a character.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

StyledText Parse(std::string_view source, bool hasMarkup) {
    StyledText text;
    std::vector<Color> colors;
    for (std::size_t at = 0, start = 0; at < source.size();) {
        if (const std::size_t tagLength = hasMarkup ? ApplyTag(source.substr(at), colors) : 0) {
            at += tagLength;
            continue;
        }
        const std::string_view bytes = FirstCharacter(source.substr(at));
        text.characters += DecodeUtf8(bytes);
        // Malformed bytes can decode to several characters, and `resize` gives each new one this
        // style.
        text.styles.resize(text.characters.size(),
                           {colors.empty() ? std::nullopt : std::optional(colors.back()), start});
        // Tags move `at` but not `start`: in "a<b>c" read as rich text, 'c' is found at 4 and gets
        // offset 1.
        start = at += bytes.size();
    }
    return text;
}

}  // namespace

StyledText StyledText::Plain(std::string_view source) { return Parse(source, false); }
StyledText StyledText::Rich(std::string_view source) { return Parse(source, true); }
