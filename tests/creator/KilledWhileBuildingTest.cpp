/*
 * Kills the real game at random moments while a script builds in it, and checks after each kill
 * that the saved creation is whole. The game runs as a separate process, so the kill strikes it
 * and not the test. Twelve rounds share one data folder: each lets the game build on what
 * survived, kills it, reads the preferences straight from disk, and then starts the game again to
 * confirm that it lays what was read.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "creator/persistence/JourneyMakerPersistanceService.h"
#include "creator/persistence/SerializedMap.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The real game, played by playtest in a process of its own.
class Playtest {
public:
    Playtest(const fs::path& dataFolder, const fs::path& script) {
        std::vector<std::string> words{(Device::ProgramFolder() / "playtest").string(),
                                       "--scene",
                                       "Creator",
                                       "--data-dir",
                                       dataFolder.string(),
                                       script.string()};
        // The pointers refer to the strings in words, which must stay unchanged until the spawn
        // returns; the closing null marks the end of the list.
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        if (posix_spawn(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) pid = -1;
    }
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;
    ~Playtest() {
        if (pid > 0) Kill();
    }

    bool IsRunning() {
        // With WNOHANG this returns at once. A process that has ended is reaped here, and clearing
        // pid keeps its number, which the system may give out again, from being signalled later;
        // status stays for Wait.
        if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) pid = -1;
        return pid > 0;
    }

    /// Its exit code, or nothing when it was killed.
    std::optional<int> Wait() {
        if (pid > 0) waitpid(std::exchange(pid, -1), &status, 0);
        return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
    }

    void Kill() {
        // Needs a pid above 0, as kill with -1 signals every process it may. SIGKILL cannot be
        // caught, so the game gets no chance to finish a write, and the wait ensures it is gone
        // before its files are read.
        kill(pid, SIGKILL);
        Wait();
    }

private:
    pid_t pid = -1;
    int status = 0;
};

/// Lays, deletes, clears and places props as fast as the game can play, for longer than any kill waits.
std::string BuildingScript() {
    std::string script = "wait 1\nif Palette:ObjectPlacementHUD.isOpen == false then tap PaletteToggle\nwait 0.5\n";
    for (int round = 0; round < 1500; ++round) {
        for (const char* arrow : {"RightForward", "StraightForward", "LeftForward", "RightForward"}) {
            script += fmt::format("if shows Canvas/Arrows/{0} then tap Canvas/Arrows/{0}\nwait 0.05\n", arrow);
        }
        // The first number goes through 0.2 to 0.7 and the second through 0.3 to 0.7; 6 and 5
        // share no factor, so a spot comes again only after 30 rounds.
        script += fmt::format("if shows apple-tree then drag apple-tree 0.{},0.{} 0.3\nwait 0.05\n", 2 + round % 6,
                              3 + round % 5);
        if (round % 3 == 2) script += "if shows Canvas/Arrows/DeletePiece then tap Canvas/Arrows/DeletePiece\n";
        if (round % 7 == 6) script += "if shows ClearButton then tap ClearButton\nwait 0.1\n";
    }
    return script + "wait 3600\n";  // Should the creation come to a standstill sooner.
}

/// What the game finds on disk when it starts again.
struct Found {
    bool isDamaged = false;
    std::optional<SerializedMap> map;
};

Found ReadSaved(const fs::path& dataFolder) {
    Found found;
    {
        const Preferences preferences(dataFolder / "preferences.json");
        const std::string text = Preferences::GetString(JourneyMakerPersistanceService::SaveKey);
        // Empty text means that nothing was saved yet and counts as an empty map; text that cannot
        // be read leaves no map, which fails the test.
        found.map = text.empty() ? std::optional(SerializedMap()) : SerializedMap::Read(text);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder)) {
        found.isDamaged |= entry.path().filename().string().find("damaged") != std::string::npos;
    }
    return found;
}

/// Starts the creator on what was saved, and checks that it lays all of it again.
std::optional<int> RestartWith(const fs::path& dataFolder, const SerializedMap& saved) {
    const fs::path script = dataFolder.parent_path() / "restart.play";
    // An empty map is the scene's own starting piece.
    const std::size_t pieces = std::max<std::size_t>(saved.trackSegments.size(), 1);
    if (!Files::WriteAtomically(script, fmt::format("wait 1\nexpect Builder:JourneyMaker.pieceCount == {0}\n"
                                                    "expect Builder:JourneyMaker.savedCount == {0}\n"
                                                    "expect Palette:ObjectPlacementHUD.propCount == {1}\n",
                                                    pieces, saved.props.size()))) {
        // Anything but 0 fails the caller's check, including the empty result when the game was
        // killed.
        return -1;
    }
    Playtest game(dataFolder, script);
    return game.Wait();
}

TEST(KilledWhileBuildingTest, TheCreationIsAlwaysWholeAfterAKill) {
    const TemporaryFolder folder;
    const fs::path dataFolder = folder.Path() / "data", script = folder.Path() / "build.play";
    ASSERT_TRUE(Files::WriteAtomically(script, BuildingScript()));
    // The fixed seed keeps the sequence of waits the same from run to run.
    RandomSource random(7);
    std::size_t largest = 0;
    for (int kill = 0; kill < 12; ++kill) {
        {
            Playtest game(dataFolder, script);
            std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(300, 2500)));
            ASSERT_TRUE(game.IsRunning()) << "the building script ended by itself with " << game.Wait().value_or(-1);
            game.Kill();
        }
        const Found found = ReadSaved(dataFolder);
        EXPECT_FALSE(found.isDamaged) << "after kill " << kill;
        ASSERT_TRUE(found.map) << "after kill " << kill << ": the saved map is not whole";
        largest = std::max(largest, found.map->trackSegments.size());
        EXPECT_EQ(RestartWith(dataFolder, *found.map), 0) << "after kill " << kill;
    }
    // Without this the test could pass on maps that were empty after every kill.
    EXPECT_GT(largest, 3u) << "the kills all came before anything was built";
}

}  // namespace
