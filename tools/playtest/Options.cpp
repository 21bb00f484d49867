/*
 * Turns a list of arguments into `Options`. `ReadOptions` declares the options, lets the parser
 * write straight into the fields or through callbacks, and finally shifts the simulated clock's
 * start by the seed. It is called twice in a run: first with the command line alone, to find the
 * script and variant, then with the script's own options put in front. Errors in the arguments
 * leave as the parser's exceptions.
 */
#include "playtest/Options.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/ScreenSize.h"
#include "engine/platform/Calendar.h"
#include "playtest/Commands.h"

namespace Playtest {
namespace {

/// "left,right,bottom,top" in pixels, as a notched phone loses them.
ScreenInsets ParseInsets(const std::string& text) {
    ScreenInsets insets;
    char end = 0;
    // The trailing `%c` catches leftovers: "0,0,44,20" reads four values, while "0,0,44,20px"
    // reads a fifth and is refused. "10,20" reads two and is refused as well.
    const int read =
        std::sscanf(text.c_str(), "%f,%f,%f,%f%c", &insets.left, &insets.right, &insets.bottom, &insets.top, &end);
    const bool valid = read == 4 && insets.left >= 0 && insets.right >= 0 && insets.bottom >= 0 && insets.top >= 0;
    if (!valid) throw CLI::ValidationError("--insets", "'" + text + "' is not left,right,bottom,top in pixels");
    return insets;
}

void AddRunOptions(CLI::App& line, Options& options) {
    RuntimeSettings& runtime = options.app.runtime;
    // The callbacks run during `line.parse`, when this function has long returned. What they refer
    // to is the caller's `Options`, which therefore has to outlive the parse.
    const auto setSize = [&](const std::string& text) { runtime.screen.size = ParseScreenSize(text); };
    const auto addFixtures = [&] { runtime.packs.folders = {"test-content"}; };

    line.add_option("--scene", options.app.firstScene, "The scene to start in")->type_name("NAME");
    line.add_option_function<std::string>("--size", setSize, "The screen's size (1280x720)")->type_name("WxH");
    line.add_option_function<std::string>(
            "--insets", [&](const std::string& text) { runtime.screen.insets = ParseInsets(text); },
            "Pixels lost to a notch or rounded corners along each edge (none)")
        ->type_name("L,R,B,T");
    line.add_option("--seed", runtime.seed, "For the game's luck and the monkey's (1)");
    // Zero must be refused here, since the length of a frame is one divided by this number.
    line.add_option("--fps", options.framesPerSecond, "Frames in a simulated second (60)")->check(CLI::Range(1, 1000));
    line.add_option("--data-dir", runtime.platform.dataFolder, "Keep saved data here (a fresh folder)")
        ->type_name("DIR");
    line.add_option("--sound", options.soundFile, "Record all that is heard")->type_name("OUT.wav");
    line.add_option("--silence", options.silencedBuses, "Leave these buses of the mixer out of what is heard")
        ->delimiter(',')
        ->type_name("BUS,...");
    line.add_flag_callback("--fixtures", addFixtures, "Add the scenes of tests/content");
    line.add_flag("--development", runtime.platform.isDevelopmentBuild,
                  "Play as a development build, with its console");
    line.add_flag("--verbose", options.isVerbose, "Print the game's log");
}

/// The state that the game starts from.
void AddStateOptions(CLI::App& line, Options& options) {
    StartingState& state = options.state;
    line.add_option("--character", state.character, "The engine that was chosen")->type_name("NAME");
    line.add_flag("--return", state.isReturn, "The journey is the way back, at evening");
    // This and the season stay text here; `StartingState::Apply` turns them into the game's
    // values.
    line.add_option("--time", state.time, "Morning, Afternoon or Evening")->type_name("PERIOD");
    line.add_option("--season", state.season, "None, Birthday, Halloween or Christmas")->type_name("NAME");
    line.add_option("--content-url", options.app.runtime.packs.remoteUrl, "Download the scenes' packs from here")
        ->type_name("URL");
    // `StartPackServer` tells just "stalling" apart and serves whole packs for other non-empty
    // kinds, so the check here is what catches a misspelt one. The server's address replaces a
    // `--content-url` given as well.
    line.add_option("--pack-server", options.packServer,
                    "Serve the scenes' packs from this machine, whole or stalling half-way (and download them)")
        ->check(CLI::IsMember({"whole", "stalling"}))
        ->type_name("KIND");
}

/// The game's calendar-seeded choices (which nests the ducklings take, say) come from the simulated clock's start,
/// which is the same in every run. A start later by under two seconds, scattered by the seed, makes them the seed's
/// luck too, and leaves seed 1 as it was.
void SeedTheCalendar(RuntimeSettings& runtime) {
    std::optional<Instant>& start = runtime.platform.simulatedStart;
    if (!start || runtime.seed == 1) return;
    // Seed 2 gives 3,635,633 ticks and seed 3 gives 7,271,266. The multiplier is odd, so seeds
    // that differ in their lowest 24 bits get different offsets, and a product that wraps round
    // keeps those bits intact.
    const auto scattered = static_cast<std::int64_t>(((runtime.seed - 1) * 2'654'435'761U) % (1U << 24));
    *start += std::chrono::duration_cast<Instant::duration>(Ticks(scattered));
}

}  // namespace

Options ReadOptions(std::vector<std::string> arguments) {
    Options options;
    options.app.runtime.platform.isDevelopmentBuild = false;  // A script plays the same in every build.
    CLI::App line("Plays the game from a script, without a window, as fast as it can.", "playtest");
    // Options take these defaults over when they are added, so this has to precede the calls
    // below. Taking the last value is what lets the command line override the script, whose
    // options come first in the list.
    line.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    line.footer(CommandHelp());
    AddRunOptions(line, options);
    AddStateOptions(line, options);
    line.add_option("--variant", options.variant, "Which of the script's #! lines to take options from (1)");
    line.add_flag("--list-scenes", options.listsScenes, "Print the scenes' names");
    line.add_option("SCRIPT", options.script, "A file, or - for standard input");

    std::ranges::reverse(arguments);  // The parser takes them from the back.
    try {
        line.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // Asking for help arrives as an exception but is no failure: the text goes to the caller.
        // Other parse errors pass through.
        options.help = line.help();
    }
    // Needs the parsed seed, so it follows the parse.
    SeedTheCalendar(options.app.runtime);
    return options;
}

}  // namespace Playtest
