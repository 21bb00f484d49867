/*
 * Checks the timer that nudges an idle scene, on a clock stepped by hand. NudgeCounter is a scene
 * controller that notes the time of each timeout; the tests reset, cancel or reregister it, step
 * on, and compare the noted times with `start`. Unless the scene sets timeOutPeriod, the period
 * here is 8 seconds.
 */
#include "activities/timeout/AbstractSceneController.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/GameTest.h"

namespace {

using Cindergrove::Scripts::Timeout::ITimeOutHandler;
using Cindergrove::Scripts::Timeout::TimeOutManager;

/// Writes down when it was nudged.
class NudgeCounter : public AbstractSceneController {
public:
    static void Describe(TypeBuilder<NudgeCounter>& type) { type.Base<AbstractSceneController>(); }

    void HandleTimeOut() override { nudges.push_back(Time::Now()); }
    void RegisterTwice() {
        HandleTransitionInComplete();
        HandleTransitionInComplete();
    }

    std::vector<float> nudges;
};

class TimeoutTest : public GameTest {
protected:
    void SetUp() override {
        Register<NudgeCounter>();
        LoadScene("- {name: Book, components: {NudgeCounter: {}}}");
        controller = Find<NudgeCounter>("Book");
        Step();
        // Read after the first step, so that moments count from a scene that is already running.
        start = Time::Now();
    }

    /// The moments of the nudges, from the scene's start, to the nearest tenth of a second.
    std::vector<float> Nudges() const {
        std::vector<float> moments;
        // A nudge falls on a step, perhaps just past the period: 8.02 becomes 80.2, then 80, then
        // 8, which equals the whole number expected.
        for (const float at : controller->nudges) moments.push_back(std::round((at - start) * 10) / 10);
        return moments;
    }

    Ref<NudgeCounter> controller;
    float start = 0;
};

TEST_F(TimeoutTest, AnIdleSceneIsNudgedEveryPeriod) {
    StepSeconds(25);
    EXPECT_THAT(Nudges(), testing::ElementsAre(8, 16, 24));
}

TEST_F(TimeoutTest, AResetGivesAFullPeriodFromThatMoment) {
    StepSeconds(7);
    controller->ResetTimeout();
    // This runs to 16 seconds. The reset at 7 puts the nudge at 15; the old period would have
    // shown at 8 and 16.
    StepSeconds(9);
    EXPECT_THAT(Nudges(), testing::ElementsAre(15));
}

TEST_F(TimeoutTest, ACancelledPeriodStaysQuietUntilTheNextReset) {
    StepSeconds(3);
    controller->CancelTimeout();
    StepSeconds(20);
    EXPECT_THAT(Nudges(), testing::IsEmpty());
    EXPECT_FALSE(controller->IsTimeOutRunning());
    controller->ResetTimeout();
    // The reset comes at 3 + 20 = 23 seconds, so a full period ends at 31, within the 31.5 run.
    StepSeconds(8.5f);
    EXPECT_THAT(Nudges(), testing::ElementsAre(31));
}

TEST_F(TimeoutTest, AfterTransitionAwayTheTicksReachNobody) {
    controller->HandleTransitionAway();
    controller->ResetTimeout();
    // Long enough for two periods. The timer itself runs on, but the controller no longer hears
    // it.
    StepSeconds(17);
    EXPECT_TRUE(controller->IsTimeOutRunning());
    EXPECT_THAT(Nudges(), testing::IsEmpty());
}

TEST_F(TimeoutTest, HandlersAndStreamsAreHeldOnce) {
    controller->RegisterTwice();
    EXPECT_EQ(controller->GetTimeOutManager().HandlerCount(), 1u);
    StepSeconds(8.5f);
    // A second stream from the repeated call would put 8 into the list twice.
    EXPECT_THAT(Nudges(), testing::ElementsAre(8));

    controller->RegisterTimeOutHandler(Ref<ITimeOutHandler>(controller.Get()));
    // Had the repeated registration been counted, one removal would leave a handler behind.
    controller->UnregisterTimeOutHandler(Ref<ITimeOutHandler>(controller.Get()));
    EXPECT_EQ(controller->GetTimeOutManager().HandlerCount(), 0u);
}

TEST_F(TimeoutTest, TheControllersPeriodIsTakenWhenItIsCreated) {
    LoadScene("- {name: Book, components: {NudgeCounter: {timeOutPeriod: 3}}}");
    // The new scene has its own controller, so both the reference and the start must be taken
    // again before counting.
    controller = Find<NudgeCounter>("Book");
    Step();
    start = Time::Now();
    StepSeconds(7);
    EXPECT_THAT(Nudges(), testing::ElementsAre(3, 6));
}

}  // namespace
