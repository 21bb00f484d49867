/*
 * Keeps the text as code points, so that the caret counts whole code points and not bytes, and
 * converts from and to UTF-8 on the way in and out. The caret stays between 0 and the length,
 * which the insertions and deletions rely on.
 */
#include "engine/ui/controls/LineEditor.h"

#include <algorithm>

#include "engine/ui/text/Unicode.h"

std::string LineEditor::GetText() const { return EncodeUtf8(characters); }

void LineEditor::SetText(std::string_view text) {
    characters = DecodeUtf8(text);
    MoveToEnd();
}

void LineEditor::Type(std::string_view text, ContentKind kind) {
    for (const char32_t character : DecodeUtf8(text)) {
        // Tested afresh for each character, since the last one may change what is allowed: "1.2.3"
        // typed as a decimal leaves "1.23".
        if (Accepts(character, kind)) characters.insert(caret++, 1, character);
    }
}

void LineEditor::Press(Key key) {
    if (key == Key::Backspace && caret > 0) characters.erase(--caret, 1);
    // With the caret at the end this removes nothing, as `erase` accepts a position equal to the
    // size.
    if (key == Key::Delete) characters.erase(caret, 1);
    if (key == Key::Left && caret > 0) --caret;
    if (key == Key::Right) caret = std::min(caret + 1, characters.size());
    if (key == Key::Home) caret = 0;
    if (key == Key::End) MoveToEnd();
}

bool LineEditor::Accepts(char32_t character, ContentKind kind) const {
    if (kind == ContentKind::Plain) return character >= ' ';
    // Nothing may go in front of a leading minus, not even a second one.
    if (caret == 0 && characters.starts_with('-')) return false;
    if (character == '-') return caret == 0;
    if (character == '.') return kind == ContentKind::Decimal && characters.find('.') == characters.npos;
    return character >= '0' && character <= '9';
}
