/*
 * Runs the playtest program inside the test process on short scripts, and checks the exit code,
 * output and errors it gives back. `Play` feeds the script through a string stream, under an
 * options line that picks the fixtures, the scene Playroom and a small screen. Tests that need
 * files pass paths in a temporary folder and read the results after the run has ended.
 */
#include <cstring>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/render/resources/Bitmap.h"
#include "playtest/Program.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
};

Outcome Play(const std::string& script, std::vector<std::string> arguments = {}) {
    arguments.emplace_back("-");
    std::istringstream input("#! --fixtures --scene Playroom --size 320x180\n" + script);
    std::ostringstream output;
    std::ostringstream errors;
    const int exitCode = Playtest::Run(arguments, input, output, errors);
    return {exitCode, output.str(), errors.str()};
}

TEST(Playtest, AFailureNamesItsLineAndWhatWasSeen) {
    // Each script must fail, and `complaint` need only be a part of what is written to the errors.
    // Several scripts therefore differ from a working one by a single slip, such as a misspelt
    // member, a missing quote or a finger pressed twice.
    const struct {
        std::string script;
        std::string complaint;
    } cases[] = {
        {"tap Ball\n\nexpect Ball:TouchProbe.taps == 2",
         "stdin:4: expect Ball:TouchProbe.taps == 2\n  not so: Ball:TouchProbe.taps is 1"},
        {"expect Ball:TouchProbe.taps != 0", "taps is 0"},
        {"expect Ball:Transform.position.x > 0", "position.x is -3"},
        {"expect Ball:Transform.position.x < -3", "position.x is -3"},
        {"expect Ball:SceneObject.active != ture", "neither true nor false"},
        {"expect Nobody:Transform.position.x != 0", "no object"},
        {"expect Ball:TouchProbe.tips == 0", "no member 'tips'; it describes: enabled onTap taps"},
        {"until scene Moon within 0.1", "the scene is Playroom"},
        {"expect exists Prize", "/Prize is inactive"},
        {"tap Prize", "/Prize is inactive"},
        {"tap Nobody", "has no object Nobody"},
        {"tap Stray", "/Stray is off screen"},
        {"tap 1.5,0.5", "off screen"},
        {"up 1", "finger 1 is not down"},
        {"down 1 Ball\ndown 1 Ball", "finger 1 is already down"},
        {"tap Trap", "the game logged: "},
        {"expect-error thunder", "never logged an error with 'thunder'"},
        {"expect-error thunder\ntap Trap", "the game logged: "},
        {"dump /no/such/folder/a.json", "cannot write"},
        {"jump", "'jump' is not a command"},
        {"wait soon", "'soon' is not a number of seconds; write: wait SECONDS"},
        {"back twice", "one word too many"},
        {"tap \"Ball", "never closed"},
    };
    for (const auto& [script, complaint] : cases) {
        const Outcome outcome = Play(script);
        EXPECT_EQ(outcome.exitCode, 1) << script;
        EXPECT_THAT(outcome.errors, HasSubstr(complaint)) << script;
    }
}

// The number after the command is the least share of the screen that a touch area may take up, so
// 0.14 asks for 14%. The ball, at 20.8%, passes that and LeftBell does not, while 0.1 lets the
// whole scene pass. A value of 14 is refused instead of being read as a percentage.
TEST(Playtest, TouchAreasListWhatAFingerReachesAndJudgeItsHeight) {
    const Outcome listed = Play("touch-areas");
    EXPECT_EQ(listed.exitCode, 0) << listed.errors;
    EXPECT_THAT(listed.output, ContainsRegex(" 20\\.8%  23\\.0%   20\\.8%  60\\.4%  world  /Ball\n"));
    EXPECT_THAT(listed.output, ContainsRegex("ui     /Canvas/SafeArea/HideButton\n"));
    EXPECT_THAT(listed.output, ContainsRegex("world  /LeftBell small\n"));
    EXPECT_THAT(listed.output, ContainsRegex("world  /Wall cut\n"));
    // The prize is inactive until the ball is tapped, so no finger can reach it yet.
    EXPECT_THAT(listed.output, Not(HasSubstr("/Prize")));

    EXPECT_THAT(Play("touch-areas 0.14").errors, HasSubstr("is too small to touch"));
    EXPECT_EQ(Play("touch-areas 0.1").errors, "");
    EXPECT_THAT(Play("touch-areas 14").errors, HasSubstr("'14' is not a share of the screen"));

    // Named objects are judged alone, and must be in view.
    EXPECT_EQ(Play("touch-areas 0.14 Ball").errors, "");
    EXPECT_THAT(Play("touch-areas 0.14 Ball LeftBell").errors, HasSubstr("/LeftBell is too small to touch"));
    EXPECT_THAT(Play("touch-areas 0.14 Prize").errors, HasSubstr("Prize cannot be touched"));

    // On a narrow screen the left edge cuts the ball to a sliver, and a named one fails; the wall, cut on every side
    // but with most of the screen still on it, takes a finger and passes.
    const std::vector<std::string> narrow{"--size", "120x180"};
    // The 20.8% of height still in view would satisfy 0.14. It is the width, cut to 12.5%, that
    // makes the ball fail.
    EXPECT_THAT(Play("touch-areas 0.14 Ball Wall", narrow).errors,
                HasSubstr("/Ball is cut by the screen's left edge: only 20.8% high and 12.5% wide in view"));
    EXPECT_EQ(Play("touch-areas 0.14 Wall", narrow).errors, "");
}

// The announcement has to come before the tap that causes the error, and its text has to occur in
// the logged message. The cases of the first test show the other two outcomes: an announced error
// that never comes fails the run, and so does an error with another text.
TEST(Playtest, AnAnnouncedErrorPasses) { EXPECT_EQ(Play("expect-error /Trap\ntap Trap").errors, ""); }

// The script brings a second options line, after the one `Play` adds, and so has two variants.
// Without a choice the first one runs in Playroom and the expectation fails. Choosing variant 2,
// or overriding the scene of the first, brings up Showcase.
TEST(Playtest, TheCommandLineWinsOverTheChosenVariant) {
    const std::string script = "#! --fixtures --scene Showcase\nexpect scene Showcase";
    EXPECT_EQ(Play(script).exitCode, 1);
    EXPECT_EQ(Play(script, {"--variant", "2"}).errors, "");
    EXPECT_EQ(Play(script, {"--scene", "Showcase"}).errors, "");
    EXPECT_THAT(Play(script, {"--scene", "Moon"}).errors, HasSubstr("Moon"));
    EXPECT_THAT(Play("", {"--fixtures", "--list-scenes"}).output, HasSubstr("Playroom\n"));
}

TEST(Playtest, TheSameSeedGivesTheSameDump) {
    const TemporaryFolder folder;
    const auto dumpWith = [path = folder.Path() / "dump.json"](const std::string& seed) {
        // The tap on the trap guarantees the announced error, whatever the random touches hit;
        // without it, a seed that misses the trap would fail the run. The two expectations on the
        // wall show that the touches landed and that no finger was left down.
        const std::string script =
            "expect-error /Trap\ntap Trap\nmonkey 20\nexpect Wall:TouchProbe.taps > 5\n"
            "expect Wall:TouchProbe.fingers == 0\ndump " +
            path.string();
        EXPECT_EQ(Play(script, {"--seed", seed}).errors, "");
        return Files::Read(path).value();
    };
    // Both later runs write to the same path, so the first dump is kept as a string before they
    // replace it.
    const std::string first = dumpWith("5");
    // Comparing to a bool keeps two whole dumps out of the failure message.
    EXPECT_TRUE(dumpWith("5") == first);
    EXPECT_FALSE(dumpWith("6") == first);
}

TEST(Playtest, RecordsASoundOnTheSideWhereItPlays) {
    constexpr std::size_t HeaderBytes = 44;
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "heard.wav";
    ASSERT_EQ(Play("tap LeftBell\nwait 1", {"--sound", path}).errors, "");

    const std::string wave = Files::Read(path).value();
    // A sample takes two bytes, so the count is half of what follows the header.
    std::vector<std::int16_t> samples((wave.size() - HeaderBytes) / 2);
    std::memcpy(samples.data(), wave.data() + HeaderBytes, 2 * samples.size());
    std::array<double, 2> energy{};
    // The two channels alternate, left first: even indices add to `energy[0]` and odd ones to
    // `energy[1]`. A product cannot overflow, since the largest, 32768 squared, is 2^30 and fits
    // an int.
    for (std::size_t i = 0; i < samples.size(); ++i) energy[i % 2] += samples[i] * samples[i];
    // A floor on the loudness comes first, so that a nearly silent recording cannot pass on the
    // ratio of its noise alone.
    EXPECT_GT(energy[0], 1e8);
    EXPECT_GT(energy[0], 1.2 * energy[1]);
}

TEST(Playtest, DrawsWithoutADisplay) {
    const TemporaryFolder folder;
    const std::string place = folder.Path().string();
    const Outcome outcome = Play(fmt::format("screenshot {0}/a.png\ntap Ball\nscreenshot {0}/b.png\nstats", place));
    // Stops the test here if the run failed, because the pictures read below might not exist.
    ASSERT_EQ(outcome.errors, "");
    // A first digit from 1 to 9 rules out a count of zero, which a run that draws nothing would
    // report.
    EXPECT_THAT(outcome.output, ContainsRegex("\ndraws [1-9][0-9]*\ntriangles [1-9]"));

    const Bitmap before = Bitmap::Decode(Files::Read(place + "/a.png").value()).value();
    const Bitmap after = Bitmap::Decode(Files::Read(place + "/b.png").value()).value();
    // This is the size given in the options line of `Play`.
    EXPECT_EQ(after.Size(), IntVec2(320, 180));
    EXPECT_FALSE(std::ranges::equal(before.Pixels(), after.Pixels())) << "the prize did not appear";
}

}  // namespace
