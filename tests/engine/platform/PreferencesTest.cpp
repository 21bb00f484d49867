/*
 * Checks that preferences survive restarts, damaged files and a process killed during a save. A
 * Preferences object stands for one run of the game: the static calls work on it while it lives,
 * and a new one on the same path reads back what was stored. Blocks and loop bodies therefore mark
 * where one run ends and the next begins.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace {

class PreferencesTest : public testing::Test {
protected:
    /// In a process of its own, saves until the system kills it for writing more than `limit` bytes to a file.
    void DieWhileSaving(rlim_t limit) {
        // The child gets its own copy of the memory, so what it sets does not change the parent's
        // values.
        const pid_t child = fork();
        if (child == 0) {
            // Writing past the limit raises SIGXFSZ. Turning it into SIGKILL, which cannot be
            // caught, ends the process with no chance to tidy up.
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
            Preferences::SetString("map", std::string(10'000, 'x'));
            // Reached only if the save was not cut short. The child then exits normally, and the
            // parent's check for a kill fails the test.
            _exit(Preferences::Save());
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.json";
};

}  // namespace

TEST_F(PreferencesTest, ValuesAndTheirTypesOutlastTheRun) {
    {
        const Preferences run(file);
        Preferences::SetInt("count", -7);
        Preferences::SetFloat("whole", 2);
        // JSON has no notation for NaN, so this value must not spoil the file for the others.
        Preferences::SetFloat("broken", std::nanf(""));
        Preferences::SetString("map", "{\"ü\":\n1}");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    }
    const Preferences run(file);
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    // The value 2 was stored as a float and stays one even without a fraction, so reading it as an
    // int gives the fallback.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetString("map"), "{\"ü\":\n1}");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, EachDamagedFileIsKept) {
    // In turn: a text cut off midway, an empty file, valid JSON that is not an object, and an
    // object with one unsupported value. In the last, even the readable "a" is not taken over.
    const std::string damaged[] = {R"({"a": 1, "b)", "", "[]", R"({"a": 1, "b": [2]})"};
    for (const std::string& text : damaged) {
        ASSERT_TRUE(Files::WriteAtomically(file, text));
        const Preferences run(file);
        EXPECT_FALSE(Preferences::HasKey("a"));
        Preferences::SetInt("a", 2);
    }
    // Copies are numbered from 1 in the order of the damage, so a later one does not replace an
    // earlier one.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Files::Read(file.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(PreferencesTest, AKillDuringASaveLeavesTheOldFile) {
    // A limit of 0 kills the save at its first byte; 5000 kills it partway through the 10,000
    // characters.
    for (const rlim_t limit : {0, 5000}) {
        {
            const Preferences run(file);
            Preferences::SetString("map", "old");
            ASSERT_TRUE(Preferences::Save());
            DieWhileSaving(limit);
        }
        const Preferences run(file);
        EXPECT_EQ(Preferences::GetString("map"), "old");
    }
}
