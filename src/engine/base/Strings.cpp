/*
 * Splits, trims, replaces, recases, parses and escapes text passed as views. Trim alone hands back
 * a view into its argument, so the caller's text must outlive that result. Words and the parsers
 * rely on Trim to drop outer blanks, and a parse that fails yields an empty optional instead of
 * throwing.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace Strings {
namespace {

constexpr std::string_view Blanks = " \t\n\v\f\r";

std::string MapLetters(std::string_view text, int (*map)(int)) {
    std::string result(text);
    // The C functions take an int that must fit an unsigned char, so a negative `char` has to be
    // converted first.
    for (char& letter : result) letter = static_cast<char>(map(static_cast<unsigned char>(letter)));
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes empty text give one empty piece, and "a,,b" give "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // Trimmed text begins with the word just taken, so skipping that word's length leaves the gap,
    // which Trim then removes.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(Blanks)));
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    // For text that is all blanks the search gives `npos`, which `min` turns into the whole
    // length. Below, `npos + 1` wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text as it is.
    for (std::size_t place = 0; !from.empty() && (place = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, place)).append(to);
        // The search goes on behind the match and never sees inserted text: replacing "aa" by "b"
        // in "aaa" gives "ba".
        text.remove_prefix(place + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) { return MapLetters(text, std::tolower); }

std::string ToUpper(std::string_view text) { return MapLetters(text, std::toupper); }

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts no leading plus. In "+-5" the plus stays, so that the parse fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping short of the end is a failure too, so "12px" gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The template's body is visible only here, so each type that callers use needs a line.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = std::isalnum(byte) || std::string_view("-._~").find(letter) != std::string_view::npos;
        // Works byte by byte, so a two-byte UTF-8 letter becomes two escapes, and a space becomes
        // "%20".
        encoded += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace Strings
