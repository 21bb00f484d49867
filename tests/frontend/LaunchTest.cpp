/*
 * Drives the real menu by taps to see when choosing a journey asks first, and that nothing is
 * fetched before a yes. The fixture serves the program's own content folder over a local server
 * and starts the menu against it. ChoosingAsks and Answer then alternate on the same engine.
 */
#include <thread>

#include "engine/input/Keyboard.h"
#include "engine/platform/Device.h"
#include "playtest/LoopbackServer.h"
#include "support/GameTest.h"

namespace {

/// The real menu, with the journeys' packs on a server.
class LaunchTest : public GameTest {
protected:
    LaunchTest() {
        server.ServeFolder(Device::ProgramFolder() / "content");
        // The address is set before Restart, so that the game started afterwards already has it.
        settings.packs.remoteUrl = server.Url();
        Restart();
        StartGame("MainMenu");
        StepSeconds(1);
    }

    /// Taps the lit engine, and tells whether a dialog answers.
    bool ChoosingAsks(NetworkReachability network) {
        // The network state has to be in place before the tap, since the dialog is a response to
        // it.
        Device::Facts().reachability = network;
        Tap("0.5,0.5");
        StepSeconds(1);
        return Scene::Find("Dialog") != nullptr;
    }

    void Answer(const std::string& button) {
        Tap(button);
        StepSeconds(1);
    }

    LoopbackServer server;
};

TEST_F(LaunchTest, TheSameEngineCanBeChosenAgainAfterEveryRefusalAndAYesDownloads) {
    ASSERT_TRUE(ChoosingAsks(NetworkReachability::None));
    Answer("OkButton");
    ASSERT_TRUE(ChoosingAsks(NetworkReachability::MobileData));
    Answer("Option2");
    ASSERT_TRUE(ChoosingAsks(NetworkReachability::MobileData));
    Keyboard::Get().Press(Key::Back);
    StepSeconds(1);
    // Three refusals, by button twice and by the Back key once, have neither reached the server
    // nor logged a selection.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(log.Count("LogEvent journey_selected"), 0);

    ASSERT_TRUE(ChoosingAsks(NetworkReachability::MobileData));
    Answer("Option1");
    // StepUntil calls this between steps, so the pause gives the server's real time a chance to
    // pass while game time is stepped.
    const auto hasLeft = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // The network runs in real time.
        return Scene::Name().starts_with("Journey-");
    };
    EXPECT_TRUE(StepUntil(hasLeft, 300));
    EXPECT_EQ(log.Count("LogEvent journey_selected"), 1);
}

}  // namespace
