/*
 * Drives an engine along straight segments, and checks its speed, place and answers while the game
 * steps on. A test first calls `Lay`, which fills the shared rail list and creates the train;
 * before that `train` is empty. It then presses the buttons or asks for a journey, and steps
 * frames or seconds until the effect can be measured.
 */
#include "support/GameTest.h"
#include "support/Track.h"
#include "trains/movement/TrainMovementController.h"

namespace {

class DrivingTest : public GameTest {
protected:
    DrivingTest() { LoadScene("[{name: Camera, tag: MainCamera, components: {Camera: {}}}]"); }

    /// Stands an engine in the middle of the first segment.
    void Lay(RailList segments) {
        *rails = std::move(segments);
        train = Instantiate<TrainMovementController>(RequireAsset<ObjectTemplate>("engines/brassick"));
        train->Setup(rails, rails->front(), 0.5f);
        Step();
    }

    float X() const { return train->GetTransform().Position().x; }

    std::shared_ptr<RailList> rails = std::make_shared<RailList>();
    Ref<TrainMovementController> train;
};

TEST_F(DrivingTest, GoAnswersAtOnceAndSettlesAtTheCruisingSpeedAndTheBrakeBeatsCoasting) {
    Lay({LayStraight({-400, 0, 0}, {400, 0, 0})});
    // Returns how far the train gets between letting go and standing still. It ends at a
    // standstill with the brake released, so the second call starts from rest like the first.
    const auto distanceToStop = [&](bool brakes) {
        train->HandleGoButtonPressed();
        EXPECT_EQ(train->CurrentSpeed, 3);
        StepSeconds(8);
        EXPECT_NEAR(train->CurrentSpeed, train->MaxSpeed(), 0.3f);

        const float from = X();
        train->HandleGoButtonReleased();
        if (brakes) train->HandleBreakButtonPressed();
        EXPECT_TRUE(StepUntil([&] { return train->CurrentSpeed == 0; }));
        train->HandleBreakButtonReleased();
        // Two more seconds let any movement after the stop count towards the distance.
        StepSeconds(2);
        return X() - from;
    };
    const float coasting = distanceToStop(false);
    EXPECT_LT(distanceToStop(true), coasting / 2);
}

TEST_F(DrivingTest, ItCrossesJointsOfEitherDirectionWithoutJumpingAndKeepsItsFrontOnTheLastRail) {
    // The middle segment is laid from 40 back to 20, so the train has to run it from its end to
    // its start.
    Lay({LayStraight({0, 0, 0}, {20, 0, 0}), LayStraight({40, 0, 0}, {20, 0, 0}), LayStraight({40, 0, 0}, {60, 0, 0})});
    train->HandleGoButtonPressed();
    for (int frame = 0; frame < 600; ++frame) {
        const float before = X();
        Step();
        // A frame may move the train by -0.15 to 0.35. A jump at a joint, or a segment entered at
        // the wrong end, would go far beyond that.
        ASSERT_NEAR(X(), before + 0.1f, 0.25f) << frame;
        ASSERT_GT(train->GetTransform().Forward().x, 0.99f);
    }
    // The front is the position, plus the offset of the box's centre, plus half the box's length.
    // It must rest at 60, where the last rail ends.
    EXPECT_NEAR(X() + train->CenterOffset().z + train->Dimensions().z / 2, 60, 0.05f);
    EXPECT_FALSE(train->AvailableWayForward.Get());
}

TEST_F(DrivingTest, AStandingTrainRollsDownASteepSlopeUnlessHeld) {
    // The line climbs 40 over 80, a slope of about 27 degrees.
    Lay({LayStraight({0, 0, 0}, {80, 40, 0})});
    train->Hold();
    const float start = X();
    StepSeconds(1);
    EXPECT_EQ(X(), start);

    train->Continue();
    StepSeconds(1);
    EXPECT_LT(X(), start - 1);
}

TEST_F(DrivingTest, AutomaticTravelArrivesWhicheverWayTheTrainFaces) {
    Lay({LayStraight({0, 0, 0}, {40, 0, 0}), LayStraight({40, 0, 0}, {80, 0, 0})});
    for (const bool isReversed : {false, true}) {
        train->SetReversed(isReversed);
        // Puts the train back at x = 20 for both directions, so that each has the same way to the
        // middle of the second segment, at 60.
        train->SetPosition(rails->front(), 0.5f);
        bool hasArrived = false;
        ASSERT_TRUE(train->TravelTo(rails->back(), 0.5f, Unowned([&] { hasArrived = true; })));
        EXPECT_TRUE(StepUntil([&] { return hasArrived; }));
        EXPECT_NEAR(X(), 60, 0.5f);
    }
}

TEST_F(DrivingTest, TravelIsRefusedToLooseRailsAndEndedSilentlyByAHold) {
    Lay({LayStraight({0, 0, 0}, {40, 0, 0}), LayStraight({50, 0, 0}, {80, 0, 0})});
    // Handed to journeys that must not finish; being called fails the test.
    const Action<> never = Unowned([] { ADD_FAILURE() << "It arrived"; });
    // The gap from 40 to 50 leaves no connection between the two segments.
    EXPECT_FALSE(train->TravelTo(rails->back(), 0.5f, never));

    ASSERT_TRUE(train->TravelTo(rails->front(), 0.9f, never));
    Step(10);
    train->Hold();
    EXPECT_FALSE(train->IsTravelling());
    EXPECT_FALSE(train->TravelTo(rails->front(), 0.9f, never));
    // Gives the cancelled journey time to report an arrival, if it still could.
    StepSeconds(5);
}

}  // namespace
