#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

/// The characters of a text, with its markup taken out and remembered for each of them.
struct StyledText {
    struct Style {
        std::optional<Color> color;    ///< None: the label's own.
        std::size_t sourceOffset = 0;  ///< Where the character, or the markup just before it, starts; in bytes.
    };

    static StyledText Plain(std::string_view source);
    /// Understands nested `<color=#RGB>` (also RGBA, RRGGBB, RRGGBBAA) and `</color>`. Other tags are just text.
    static StyledText Rich(std::string_view source);

    std::u32string characters;
    std::vector<Style> styles;  ///< One for each character.
};
