#pragma once

#include "support/EngineTest.h"

/// A fresh run of the whole game, with all its types and its real content.
class GameTest : public EngineTest {
protected:
    explicit GameTest(RuntimeSettings settings = {});

    /// Starts the game as the program does, and plays the first frame. Once in a run.
    void StartGame(const std::string& scene);

    /// `target` is written as in a playtest script.
    void Tap(const std::string& target);
};
