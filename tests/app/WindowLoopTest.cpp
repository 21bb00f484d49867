/*
 * Runs the real window loop on a virtual X display, driven from outside by xdotool, and starts the
 * game program to read why it will not run. In the window test, input is sent by a separate
 * process, then frames run until the scene's TouchProbe shows the effect or time is up. The
 * program test needs no display, since its cases are all failures to start.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/WindowLoop.h"
#include "engine/input/AppLifecycle.h"
#include "engine/platform/Device.h"
#include "engine/reflect/TypeRegistry.h"
#include "playtest/TouchProbe.h"
#include "playtest/script/MemberPath.h"
#include "playtest/script/Target.h"
#include "support/LogCapture.h"

/// Without a session bus, the window library keeps the error that it was given. LeakSanitizer asks for this name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so";
}

namespace {

using namespace std::chrono_literals;

/// A display of the test's own, which is the process's for as long as it exists.
class VirtualDisplay {
public:
    // With -displayfd, Xvfb picks a free display number itself and writes it, with a line break,
    // to the given descriptor once it is ready. Reading it therefore also waits for the server:
    // "99" and a line break give ":99".
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        const std::string descriptor = std::to_string(ends[1]);
        const char* words[] = {"Xvfb", "-displayfd",  descriptor.c_str(), "-screen",
                               "0",    "1024x768x24", "-noreset",         nullptr};
        // The child inherits the open pipe under the same descriptor number, which is why the
        // number can go in its arguments. A failure comes back as the return value.
        const int failure = posix_spawnp(&server, words[0], nullptr, nullptr, const_cast<char**>(words), environ);
        // While this process held the writing end, the read below would not see the end of the
        // pipe, and would wait for good if the server failed to start.
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        if (failure != 0) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", name.c_str(), 1);
        // Leaves the window library no Wayland session to choose, since xdotool works on X
        // windows.
        unsetenv("WAYLAND_DISPLAY");
    }

    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        kill(server, SIGTERM);
        // Collects the ended child, which would otherwise remain as a zombie until the tests exit.
        waitpid(server, nullptr, 0);
    }

private:
    pid_t server = 0;
};

class WindowLoopTest : public testing::Test {
protected:
    static AppSettings Playroom() {
        AppSettings settings{.firstScene = "Playroom"};
        settings.runtime.packs.folders = {"test-content"};
        settings.runtime.registerTypes = [](TypeRegistry& types) { types.Add<Playtest::TouchProbe>(); };
        return settings;
    }

    /// In `actions`, %1 is the game's window.
    static void Xdotool(const std::string& actions) {
        // The search is by title, so it must match the one given to `loop`. A failed assertion
        // here leaves this function but not the test that called it.
        ASSERT_EQ(std::system(("xdotool search --name '^Under test$' " + actions).c_str()), 0) << actions;
    }

    static void PointAt(const std::string& target, const std::string& then) {
        // Screen points count y from the bottom and X counts from the top: in a window 360 high, y
        // = 0 becomes 359.
        const IntVec2 point = Playtest::Target(target).ScreenPoint();
        Xdotool(fmt::format("mousemove --window %1 {} {} {}", point.x, Screen::Height() - 1 - point.y, then));
    }

    static float Read(const std::string& member) { return Playtest::MemberPath(member).Read().AsFloat(); }

    bool Eventually(const std::function<bool()>& condition) {
        // Input reaches the game as frames run, so the wait runs them itself; the limit is in real
        // time.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) loop.RunFrame();
        return condition();
    }

    // Members are built in this order and destroyed in reverse: the display must be named before
    // the window opens, and must outlive it.
    LogCapture log;
    VirtualDisplay display;
    WindowLoop loop{{.title = "Under test", .size = {640, 360}}, Playroom()};
};

TEST_F(WindowLoopTest, TheRealWindowFollowsMouseKeysAndResizing) {
    loop.RunFrame();
    // Keys go to the window with the focus, and this display has no window manager to give it one.
    Xdotool("windowfocus %1");
    PointAt("Ball", "click 1");
    EXPECT_TRUE(Eventually([] { return Read("Ball:TouchProbe.taps") == 1; }));

    // From the middle to three quarters of the way: a drag of 0.25 of the screen on each axis.
    PointAt("0.5,0.5", "mousedown 1");
    PointAt("0.75,0.75", "mouseup 1");
    EXPECT_TRUE(Eventually([] { return Read("Wall:TouchProbe.dragged.x") != 0; }));
    EXPECT_NEAR(Read("Wall:TouchProbe.dragged.x"), 0.25f, 0.01f);
    EXPECT_NEAR(Read("Wall:TouchProbe.dragged.y"), 0.25f, 0.01f);

    Xdotool("key --window 0 Escape");
    EXPECT_TRUE(Eventually([] { return Read("Wall:TouchProbe.backKeys") == 1; }));

    Xdotool("windowmove %1 0 0 windowsize %1 800 600");
    // PointAt works from Screen::Height(), so the new size must have arrived before the next
    // click.
    ASSERT_TRUE(Eventually([] { return Screen::Size() == Vec2(800, 600); }));
    PointAt("Ball", "click 1");
    EXPECT_TRUE(Eventually([] { return Read("Ball:TouchProbe.taps") == 2; }));

    raise(SIGTERM);  // Arrives as closing the window does.
    EXPECT_TRUE(Eventually(AppLifecycle::IsQuitting));
}

TEST(GameProgram, SaysInOneSentenceWhyItCannotStart) {
    const struct {
        std::string environment;
        std::string arguments;
        std::string reason;
    } cases[] = {
        {"", "", "no display"},
        {"SDL_VIDEODRIVER=dummy", "", "needs OpenGL ES 3.0"},
        {"", "--size 0x9", "not a size"},
    };
    const TemporaryFolder home;
    for (const auto& [environment, arguments, reason] : cases) {
        // env -i empties the environment, so that a display or driver set outside cannot change a
        // case; what the program writes to stderr lands in the file `said`.
        const std::string command =
            fmt::format("env -i HOME='{0}' XDG_RUNTIME_DIR='{0}' {1} '{2}/cindergrove' {3} 2>'{0}/said'",
                        home.Path().string(), environment, Device::ProgramFolder().string(), arguments);
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command;
        // The pattern must match the whole text: one line that holds the reason and ends with a
        // full stop. A second line would fail it.
        EXPECT_THAT(Files::Read(home.Path() / "said").value(),
                    testing::MatchesRegex("[^\n]*" + reason + "[^\n]*\\.\n"));
    }
}

}  // namespace
