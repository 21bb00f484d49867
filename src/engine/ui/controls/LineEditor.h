#pragma once

#include <string>

#include "engine/input/Keyboard.h"

/// What may be typed into a text field.
enum class ContentKind { Plain, Integer, Decimal };

/// One line of text and a caret in it.
class LineEditor {
public:
    std::string GetText() const;
    /// Takes any text, whatever may be typed. The caret goes to the end.
    void SetText(std::string_view text);

    /// Characters before the caret.
    std::size_t Caret() const { return caret; }
    void MoveToEnd() { caret = characters.size(); }

    /// Inserts at the caret those characters that `kind` allows there.
    void Type(std::string_view text, ContentKind kind);
    /// Moves the caret or deletes; other keys do nothing.
    void Press(Key key);

private:
    bool Accepts(char32_t character, ContentKind kind) const;

    std::u32string characters;
    std::size_t caret = 0;
};
