#pragma once

#include <array>
#include <string>

#include "engine/platform/Calendar.h"

/// The time now in a `strftime` pattern, or `fallback` when it cannot be written.
inline std::string FormatLocalTime(const char* pattern, const char* fallback) {
    const std::tm now = Calendar::LocalNow();
    std::array<char, 128> text{};
    return std::strftime(text.data(), text.size(), pattern, &now) > 0 ? text.data() : fallback;
}
