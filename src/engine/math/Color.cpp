/*
 * Parses hex text into four channels, refusing other lengths and stray characters.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    std::uint32_t rgba = 0;
    if (std::from_chars(text.begin(), text.end(), rgba, 16).ptr != text.end()) return std::nullopt;
    // Six digits become opaque: FF8000 turns into FF8000FF, so green is 128 / 255, about 0.502.
    if (text.size() == 6) rgba = rgba << 8 | 0xFF;

    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
