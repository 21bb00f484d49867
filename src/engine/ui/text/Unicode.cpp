/*
 * Converts between UTF-8 and code points and finds the reading direction of a text. Decoding and
 * encoding both replace what is not a Unicode scalar value with `Replacement`, so neither fails on
 * bad input.
 */
#include "engine/ui/text/Unicode.h"

#include <bit>

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsScalarValue(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }
std::size_t EncodedLength(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

/// Removes one character from the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const std::string_view bytes = text;
    // Only the lead byte is dropped at first, so that after an error decoding resumes at the very
    // next byte.
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The leading one bits give the length: 0xE2 is 11100010, so 3. A result of 1 is a
    // continuation byte with no lead.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > bytes.size()) return Replacement;

    // Keeps the lead's payload bits: E2 82 AC starts with 2 and ends as 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (byte & 0x3F);
    }
    // The length test refuses overlong forms, such as C0 80 for 0.
    if (!IsScalarValue(code) || EncodedLength(code) != length) return Replacement;
    text = bytes.substr(length);
    return code;
}

void Append(std::string& bytes, char32_t code) {
    const std::size_t following = EncodedLength(code) - 1;
    // Only the low byte survives the cast below: with 2 bytes following, 0xFF80 >> 2 is 0x3FE0,
    // which leaves 0xE0.
    const unsigned leadMark = following == 0 ? 0 : 0xFF80 >> following;
    bytes += static_cast<char>(leadMark | code >> (6 * following));
    for (std::size_t left = following; left-- > 0;) bytes += static_cast<char>(0x80 | (code >> (6 * left) & 0x3F));
}

bool IsRightToLeft(char32_t code) {
    return (code >= 0x590 && code <= 0x8FF) || (code >= 0xFB1D && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFC);
}

bool IsLeftToRight(char32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= 0xC0 && code < 0x590);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) Append(bytes, IsScalarValue(code) ? code : Replacement);
    return bytes;
}

bool StartsRightToLeft(std::u32string_view text) {
    for (const char32_t code : text) {
        // Digits, blanks and punctuation match neither test and are passed over, so the first
        // letter that does match decides.
        if (IsRightToLeft(code)) return true;
        if (IsLeftToRight(code)) return false;
    }
    return false;
}
