#pragma once

#include <functional>

#include "playtest/Hand.h"
#include "playtest/script/Words.h"

namespace Playtest {

/// A line of a script, read and ready to be played.
using Command = std::function<void(Playthrough& game, Hand& hand)>;

Command ReadCommand(Words& words);

/// A line of usage for each command.
std::string CommandHelp();

}  // namespace Playtest
