/*
 * Starts the program: default settings are filled in, the command line changes them, and the
 * window loop runs until the player quits. An exception that gets this far is printed to the error
 * stream and gives a failing exit code.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/ScreenSize.h"
#include "app/WindowLoop.h"
#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"

namespace {

void PrintFailure(const LogEntry& entry) {
    if (entry.IsFailure()) fmt::print(stderr, "{} {}\n", entry.message, entry.stackTrace);
}

void AddOptions(CLI::App& line, WindowSettings& window, AppSettings& app) {
    // The callbacks write through references while the line is parsed, so both settings objects
    // must outlive the parsing.
    const auto setSize = [&](const std::string& text) { window.size = ParseScreenSize(text); };
    line.add_flag_callback("--fullscreen", [&] { window.mode = WindowMode::Fullscreen; }, "Fill the display");
    line.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")->type_name("WxH");
    line.add_option("--scene", app.firstScene, "Start in this scene")->type_name("NAME")->group("For developers");
}

}  // namespace

int main(int argc, char** argv) try {
    WindowSettings window{.title = std::string(AppInfo::ProductName)};
    AppSettings app;
    app.runtime.seed = std::random_device()();
    app.runtime.platform = PlatformSettings::ForThisComputer();
    app.runtime.sound = SoundOutput::Device;

    CLI::App line("Cindergrove, a train game for small children. The mouse is a finger, and Escape goes back.");
    AddOptions(line, window, app);
    // Returns from main on a bad option or a request for help, before any window is opened.
    CLI11_PARSE(line, argc, argv);

    // Named so that it lives as long as the loop below.
    const LogListener console(PrintFailure);
    WindowLoop(window, app).RunUntilQuit();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
