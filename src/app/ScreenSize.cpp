/*
 * Turns text such as "1280x720" into two side lengths, and throws if either side is unreadable or
 * out of range.
 */
#include "app/ScreenSize.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace {

constexpr int ShortestSide = 64;
constexpr int LongestSide = 8192;

/// 0 for anything but a usable length.
int ParseSide(std::string_view text) {
    // 0 lies below the shortest side, so it can stand for every failure: "63", "8193" and a parse
    // without a result all give 0.
    const int side = Strings::ParseNumber<int>(text).value_or(0);
    return side >= ShortestSide && side <= LongestSide ? side : 0;
}

}  // namespace

IntVec2 ParseScreenSize(std::string_view text) {
    // Text without an 'x' falls through to the same throw as a bad side.
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const IntVec2 size{ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1))};
        if (size.x != 0 && size.y != 0) return size;
    }
    throw std::invalid_argument(
        fmt::format("'{}' is not a size such as 1280x720, with sides of {} to {}.", text, ShortestSide, LongestSide));
}
