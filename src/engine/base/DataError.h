#pragma once

#include <stdexcept>

#include <fmt/format.h>

/// Content that is missing or says something that cannot be.
class DataError : public std::runtime_error {
public:
    template <class... Args>
    explicit DataError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};
