#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace Playtest {

/// Ends the run: the script is wrong, or the game did not do what it says.
class PlayFailure : public std::runtime_error {
public:
    template <class... Args>
    explicit PlayFailure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Playtest
