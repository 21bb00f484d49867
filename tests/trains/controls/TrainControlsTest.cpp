/*
 * Checks the ways a player moves the engine and how camera, control panel and throttle needle
 * answer. Each test loads a journey, acts through touches or by setting the train's speed
 * directly, steps time and reads positions or sounds. Several tests build on the state left by
 * their previous lines, so the order of the steps and of the table rows matters.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "support/JourneyTest.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/controls/ThrottleLever.h"
#include "trains/controls/TrainCharacterInputController.h"

namespace {

class TrainControlsTest : public JourneyTest {
protected:
    /// In small steps, so that the engine passes every joint on the way. The finger stays down.
    void DragEngineBy(float distance) {
        constexpr int Steps = 30;
        const Vec3 grip = Engine().GetTransform().Position() + Axis::Up * 1.5f;
        DynamicCamera::Instance()->TargetFocusPoint = nullptr;
        Press(0, grip);
        // The product is taken first, so the division is done in floats; `i / Steps` alone would
        // be 0 until the last step. A drag of 10 moves a third of a unit each time and ends
        // exactly at 10.
        for (int i = 1; i <= Steps; ++i) Move(0, grip + Axis::Right * (distance * i / Steps));
    }

    void KeepSpeed(float speed, float seconds) {
        Train().Hold();
        // Written after Hold, so that this speed stands whatever Hold does to it.
        Train().CurrentSpeed = speed;
        StepSeconds(seconds);
    }
};

TEST_F(TrainControlsTest, ADragCrossesOnlyJoinedTrack) {
    // First ends at x 40 and the engine starts at 0.9 of it, about x 36, so a drag of 10 aims for
    // 46. Next either begins at 40, ends there because it is laid backwards, or leaves a gap of
    // 1.5 that must not be crossed.
    const struct {
        float fromX, toX;
        bool crosses, isReversed;
    } cases[] = {{40, 80, true, false}, {80, 40, true, true}, {41.5f, 80, false, false}};
    for (const auto& next : cases) {
        SCOPED_TRACE(&next - cases);
        Restart();
        LoadJourney("", Straight("Next", next.fromX, next.toX), "/RunIn, /First, /Next");
        Step();
        Train().SetPosition(Find<TrainRails>("First"), 0.9f);
        StepSeconds(3);
        DragEngineBy(10);
        EXPECT_EQ(Train().CurrentRailSegment()->Name(), next.crosses ? "Next" : "First");
        EXPECT_EQ(Train().IsReversed(), next.isReversed);
        // Even on track laid backwards the engine keeps facing right; only the reversed flag
        // differs.
        EXPECT_GT(Engine().GetTransform().Forward().x, 0.99f);
    }
}

TEST_F(TrainControlsTest, TheCameraLeadsByTheSpeed) {
    LoadJourney();
    StartJourney();
    // The rows build on each other: the first halt leads by 1.5, but the halt after running at 8
    // leads by 3. Shuffling them would change the expected values.
    for (const auto [speed, lead] : {std::pair{0.f, 1.5f}, {8, 7}, {0, 3}, {-2, 0}}) {
        KeepSpeed(speed, 0.1f);
        EXPECT_NEAR(PlaceOf("EngineView").x - EngineX(), lead, 0.01f) << speed;
    }
}

TEST_F(TrainControlsTest, ThePanelRattlesOnlyWellAboveCruisingSpeed) {
    LoadJourney();
    StartJourney();
    const auto panel = Find<RectTransform>("ControlPanel");
    // The panel carries more than one audio source, and the second is the rattle.
    const auto rattle = panel->GetComponents<AudioSource>().at(1);
    const Vec2 rest = panel->AnchoredPosition();

    KeepSpeed(Train().MaxSpeed() * 1.5f, 3);
    EXPECT_TRUE(rattle->IsPlaying());
    EXPECT_NEAR(rattle->volume, 0.344f, 0.002f);
    EXPECT_NEAR(rattle->pitch, 1.141f, 0.002f);
    EXPECT_LT(panel->AnchoredPosition().y, rest.y);

    // Maximum speed itself still counts as calm: one second of it silences the rattle and brings
    // the panel back to where it rested before.
    KeepSpeed(Train().MaxSpeed(), 1);
    EXPECT_FALSE(rattle->IsPlaying());
    EXPECT_EQ(panel->AnchoredPosition(), rest);
}

TEST_F(TrainControlsTest, PressesSwingTheLeversNeedleUntilThePressureRunsOut) {
    LoadJourney("",
                "- {name: Lever, components: {RectTransform: {}, ThrottleLever: {needleRect: Needle}}, "
                "children: [{name: Needle, components: {RectTransform: {}}}]}");
    StartJourney();
    // Measured from 0 as a signed angle, so that 225 degrees reads as -135.
    const auto angle = [] { return DeltaAngle(0, Find("Needle").GetTransform().EulerAngles().z); };
    // All five presses land without a step between them. The needle has swung far over after 0.65
    // s and has come back to settle near 17 five seconds later.
    for (int i = 0; i < 5; ++i) Find<ThrottleLever>("Lever")->HandlePressed();
    StepSeconds(0.65f);
    EXPECT_NEAR(angle(), -135, 3);
    StepSeconds(5);
    EXPECT_NEAR(angle(), 17, 0.5f);
}

TEST_F(TrainControlsTest, TouchingEmptyGroundCanSendOrPullTheEngine) {
    LoadJourney();
    StartJourney();
    const auto input = Engine().GetComponent<TrainCharacterInputController>();
    // One touch object is handed over by shared pointer and rewritten between the calls, so
    // position and phase must be set before the matching handler runs.
    const auto touch = std::make_shared<TouchInfo>();

    touch->currentPosition = PixelOf({8, 0, 0});
    input->HandleEmptyAreaPointerTap(touch);
    ASSERT_TRUE(StepUntil([] { return !Train().IsTravelling(); }));
    StepSeconds(2);
    EXPECT_NEAR(EngineX(), 8, 2);

    // The pixel is worked out from where the engine stands now, 6 units behind it.
    touch->currentPosition = PixelOf({EngineX() - 6, 0, 0});
    input->HandleEmptyAreaPointerDown(touch);
    StepSeconds(0.25f);
    // A finger held down does not pull at once: after 0.25 s the engine still stands, and by 1 s
    // it is moving backwards.
    EXPECT_EQ(Train().CurrentSpeed, 0);
    StepSeconds(0.75f);
    EXPECT_LT(Train().CurrentSpeed, -1);

    touch->phase = TouchPhase::Released;
    input->HandleEmptyAreaPointerUp(touch);
    StepSeconds(2);
    EXPECT_EQ(Train().CurrentSpeed, 0);
}

}  // namespace
