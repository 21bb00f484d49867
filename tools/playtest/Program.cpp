/*
 * Runs the whole tool: it reads the options, then prints help, lists the scenes or plays a script.
 * A script can carry options of its own, so `Play` reads the options a second time from both
 * sources before it starts the game.
 */
#include "playtest/Program.h"

#include <sstream>

#include "engine/assets/ContentFiles.h"
#include "engine/platform/Files.h"
#include "playtest/Playthrough.h"
#include "playtest/script/PlayFailure.h"
#include "playtest/script/Script.h"

namespace Playtest {
namespace {

void ListScenes(const Options& options, std::ostream& output) {
    const Runtime runtime(App::Configure(options.app.runtime));
    for (const std::string& name : ContentFiles::Get().List("scenes", ".json")) output << name << '\n';
}

Script OpenScript(const std::string& path, std::istream& input) {
    if (path.empty()) throw PlayFailure("No script was given. Try --help.");
    if (path == "-") return {"stdin", input};
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw PlayFailure("Cannot read the script {}.", path);
    // This stream ends with the function, so `Script` has to read what it needs while it is being
    // constructed.
    std::istringstream lines(*text);
    return {path, lines};
}

/// The command line's options win over the script's own.
void Play(const Script& script, const std::vector<std::string>& arguments, int variant, std::ostream& output) {
    std::vector<std::string> all = script.OptionsOf(variant);
    // The order decides: with `--seed 5` in the script and `--seed 7` on the command line, the
    // last one counts and the seed is 7.
    all.insert(all.end(), arguments.begin(), arguments.end());
    Playthrough game(ReadOptions(all), output);
    script.Run(game);
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::istream& input, std::ostream& output,
        std::ostream& errors) try {
    const Options options = ReadOptions(arguments);
    if (!options.help.empty()) {
        output << options.help;
    } else if (options.listsScenes) {
        ListScenes(options, output);
    } else {
        Play(OpenScript(options.script, input), arguments, options.variant, output);
    }
    // Help and the scene list end here too, as successes.
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    errors << failure.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace Playtest
