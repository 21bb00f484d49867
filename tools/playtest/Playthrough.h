#pragma once

#include <iosfwd>

#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "playtest/LoopbackServer.h"
#include "playtest/Monkey.h"
#include "playtest/Options.h"
#include "playtest/measure/ErrorWatch.h"

namespace Playtest {

/// The real game on a simulated clock. Whatever plays frames throws `PlayFailure` once the game has logged a failure.
class Playthrough {
public:
    /// Plays the first frame, so that the scene has started. What that logs is judged with the next.
    Playthrough(const Options& options, std::ostream& output);

    float FrameSeconds() const { return 1.0f / static_cast<float>(options.framesPerSecond); }
    int FramesIn(float seconds) const { return RoundToInt(seconds * static_cast<float>(options.framesPerSecond)); }

    void Step(const std::function<void()>& draw = nullptr);
    void Wait(float seconds);
    void LetMonkeyPlay(float seconds);

    /// Plays one frame, and saves its picture.
    void SaveScreenshot(const std::string& path);
    /// Plays a few drawn frames. The logic times are of all frames since the last call.
    void PrintStats();
    /// Ends the game and closes the window, then opens a window, starts the game afresh in the same data folder and
    /// draws its first frame, and prints how long that took.
    void PrintStartTime();
    /// Loads a scene as the game does, draws its first frame, and prints how long that took.
    void PrintLoadTime(const std::string& scene);
    void Print(std::string_view line);

    ErrorWatch& Errors() { return errors; }

    /// Ends the game and starts it afresh, as a player would, in the same data folder.
    void Restart();
    /// Ends the game. What it logs on its way out counts too.
    void Finish();

private:
    AppSettings Settings();
    void NeedWindow();
    void DrawAndWait();

    Options options;
    std::ostream& output;
    ErrorWatch errors;
    LogListener echo;
    std::unique_ptr<LoopbackServer> packServer;
    std::optional<TemporaryFolder> dataFolder;  ///< When none was given: one for all the runs of a restart.  ///<
                                                ///< Outlasts the game, which may be downloading from it.
    std::optional<Window> window;               ///< Made for the first picture, and outlasts the game.
    std::optional<App> app;
    Monkey monkey;
    std::vector<double> logicMilliseconds;
};

}  // namespace Playtest
