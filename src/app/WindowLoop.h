#pragma once

#include <chrono>

#include "app/App.h"
#include "engine/platform/Window.h"

/// Plays the game in a window, on the real clock.
class WindowLoop {
public:
    /// Throws `WindowError`, and whatever `App` does.
    WindowLoop(const WindowSettings& windowSettings, AppSettings appSettings);

    void RunUntilQuit();
    void RunFrame();

private:
    using Clock = std::chrono::steady_clock;

    void WaitWhilePaused();
    void WaitForFrameTime() const;

    Window window;  ///< Outlasts the game, whose pictures and meshes live in its context.
    App app;
    Clock::time_point frameStart = Clock::now();
};
