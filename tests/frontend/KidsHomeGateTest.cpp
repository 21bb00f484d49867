/*
 * Checks how the age gate passes on a launcher's PIN verdict, and that it is free again after an
 * answer or a failed request. Ask makes one request and steps a second for the reply. The gate is
 * a single shared instance, so a request left waiting would make a later one be turned away.
 */
#include "engine/platform/Platform.h"
#include "engine/platform/services/NoPhone.h"
#include "frontend/gates/KidsHomeGate.h"
#include "support/GameTest.h"

namespace {

/// A launcher whose PIN screen cannot be reached.
class UnreachableKidsMode : public IKidsMode {
public:
    bool IsKidsHome() const override { throw std::runtime_error("no activity"); }
    void ShowPin(Action<std::string>) override { throw std::runtime_error("no such method"); }
};

class KidsHomeGateTest : public GameTest {
protected:
    KidsHomeGateTest() { StartGame("Splash"); }

    /// Asks, and returns what the gate answered within a second.
    std::optional<std::string> Ask(bool expectShown = true) {
        // The callback writes to this local by reference, so the answer has to come during the
        // second stepped here. An empty optional means that nobody answered.
        std::optional<std::string> verdict;
        EXPECT_EQ(gate.ShowAgeGate(Unowned([&verdict](std::string said) { verdict = said; })), expectShown);
        StepSeconds(1);
        return verdict;
    }

    SamsungAgeGateHandler& gate = SamsungAgeGateHandler::Instance();
};

TEST_F(KidsHomeGateTest, OnThisComputerThePinIsNeverPassedAndTheGateIsFreeAgain) {
    EXPECT_EQ(Ask(), "not available");
    EXPECT_EQ(Ask(), "not available");
    EXPECT_FALSE(Samsung::SamsungUtils::IsUsingKidsHome());
}

TEST_F(KidsHomeGateTest, OneRequestAtATimeAndTheVerdictIsReadInLowerCase) {
    std::vector<std::string> verdicts;
    const auto hear = [&verdicts](std::string said) { verdicts.push_back(said); };
    ASSERT_TRUE(gate.ShowAgeGate(Unowned(hear)));
    // The first request still waits, so this one returns false and its callback is dropped; being
    // called at all would fail the test.
    EXPECT_FALSE(gate.ShowAgeGate(Unowned([](std::string) { FAIL() << "a second request was kept"; })));
    gate.HandleData("SUCCESS");
    StepSeconds(1);  // The platform's own "not available" finds nobody waiting.
    EXPECT_EQ(verdicts, std::vector<std::string>{"success"});
}

TEST_F(KidsHomeGateTest, AnUnreachableLauncherRefusesTheRequestAndLeavesNoneWaiting) {
    Platform::Services().kidsMode = std::make_shared<UnreachableKidsMode>();
    // The launcher throws, which the gate turns into a plain false without calling back. The later
    // Ask, with a working service, shows that the failed request does not block the gate.
    EXPECT_EQ(Ask(false), std::nullopt);
    EXPECT_FALSE(Samsung::SamsungUtils::IsUsingKidsHome());
    Platform::Services().kidsMode = std::make_shared<NoPhone>();
    EXPECT_EQ(Ask(), "not available");
}

}  // namespace
