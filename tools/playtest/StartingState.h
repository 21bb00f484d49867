#pragma once

#include <string>

namespace Playtest {

/// What the menu or an earlier scene would have left behind. Empty texts change nothing.
struct StartingState {
    /// Needs a running game. Throws for a name that it does not know.
    void Apply() const;

    std::string character;
    bool isReturn = false;
    std::string time;
    std::string season;
};

}  // namespace Playtest
