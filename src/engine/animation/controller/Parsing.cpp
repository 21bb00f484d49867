/*
 * Small text helpers for the animation parsers, which split addresses and conditions and read
 * numbers strictly. The pieces are views into the given text, so they must not outlive it.
 */
#include "engine/animation/controller/Parsing.h"

#include <charconv>
#include <cmath>

namespace Detail {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // For "a or b" split at " or ", "a" is stored, five characters are dropped and "b" remains as
    // the last piece. The separator must not be empty, or the loop would never advance.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(Trimmed(text.substr(0, end)));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(Trimmed(text));
    return pieces;
}

float ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Checking `end` refuses trailing text such as "1.5s", and the finite check refuses "inf" and
    // "nan", which from_chars accepts.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        throw DataError("expected a number, found '{}'", text);
    }
    return number;
}

}  // namespace Detail
