#pragma once

#include <optional>

#include "app/App.h"
#include "playtest/StartingState.h"

namespace Playtest {

struct Options {
    AppSettings app;
    StartingState state;
    int framesPerSecond = 60;
    std::string soundFile;                   ///< Empty: no sound is rendered.
    std::vector<std::string> silencedBuses;  ///< Left out of what is heard, to measure the rest of the mix.
    std::string packServer;  ///< "whole" or "stalling" serves the scenes' packs from this machine; empty does not.
    std::string script;      ///< A path, or "-" for standard input.
    int variant = 1;         ///< Which of the script's `#!` lines applies.
    bool listsScenes = false;
    bool isVerbose = false;
    std::string help;  ///< Set when help was asked for.
};

/// Of an option given twice, the last counts. Throws for what it does not understand.
Options ReadOptions(std::vector<std::string> arguments);

}  // namespace Playtest
