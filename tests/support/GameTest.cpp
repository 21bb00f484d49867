/*
 * Runs tests on the game's own configuration and start.
 */
#include "support/GameTest.h"

#include "app/App.h"
#include "engine/input/Touchscreen.h"
#include "playtest/script/Target.h"

GameTest::GameTest(RuntimeSettings settings) : EngineTest(App::Configure(std::move(settings))) {}

void GameTest::StartGame(const std::string& scene) {
    App::Start(scene);
    Step();
}

void GameTest::Tap(const std::string& target) {
    // Press and lift both arrive before the next frame, unlike in FingerTest::TapAt.
    Touchscreen::Get().Press(0, Playtest::Target(target).ScreenPoint());
    Touchscreen::Get().Lift(0);
    Step(2);
}
