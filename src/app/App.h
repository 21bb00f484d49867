#pragma once

#include <string>

#include "engine/Runtime.h"

struct AppSettings {
    RuntimeSettings runtime;            ///< The game's own types and packs are added to it.
    std::string firstScene = "Splash";  ///< Empty: none.
    std::function<void()> beforeStart;  ///< Once the engine runs, and before any scene.
};

/// The game, put together and started. Whoever owns it gives it frames: the window's loop, a playtest or a test.
class App {
public:
    /// Adds what makes a run of the engine this game: its types, and the packs beside the executable.
    static RuntimeSettings Configure(RuntimeSettings settings);
    /// Starts the game in a run that was configured so. Throws `DataError` when the scene cannot be read.
    static void Start(const std::string& firstScene);

    explicit App(const AppSettings& settings);
    ~App();

    void RunFrame(float realSeconds, const std::function<void()>& draw = nullptr) {
        runtime.RunFrame(realSeconds, draw);
    }

private:
    Runtime runtime;
};
