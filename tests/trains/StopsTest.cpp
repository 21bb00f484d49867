/*
 * Puts stops of three kinds into the journey rig, and checks when they hold the engine and when
 * they give it back. `Stage` loads the rig with the given objects and waits for the journey to
 * start, so a test begins with an engine that can be driven. Whether the player has control is
 * read from the engine's input handler, while holding and braking are read from the train.
 */
#include "input/pointer/InputHandler.h"
#include "support/JourneyTest.h"
#include "trains/stops/TrainGradualStopInteraction.h"
#include "trains/stops/TrainStopCollider.h"

namespace {

class StopsTest : public JourneyTest {
protected:
    void Stage(const std::string& objects) {
        LoadJourney("", objects);
        StartJourney();
    }

    Ref<TrainGradualStopInteraction> StageGradualStop(float x) {
        Stage(fmt::format("- {{name: Halt, position: [{}, 0, 0], components: {{TrainGradualStopInteraction: {{}}}}}}",
                          x));
        return Find<TrainGradualStopInteraction>("Halt");
    }

    static bool HasControl() { return Engine().GetInputHandler()->IsEnabled(); }
};

TEST_F(StopsTest, AStopHoldsTheEngineUntilItIsReleasedAndActsAgainOnlyOnceRearmed) {
    Stage("- {from: track/stop, position: [15, 0, 0]}");
    const auto stop = Find<TrainStopCollider>("TrainStop");
    int stops = 0;
    stop->OnStopTrainEntered.AddListener({stop, [&] { ++stops; }});
    // Returns the engine to the start of the first segment, so that it meets the stop at 15 again
    // on each drive.
    const auto driveAtIt = [&] {
        Train().SetPosition(Find<TrainRails>("First"), 0);
        Train().HandleGoButtonPressed();
        StepSeconds(4);
    };

    driveAtIt();
    // The engine's position is its middle, so it halts short of the stop at 15.
    EXPECT_NEAR(EngineX(), 12.5f, 0.5f);
    EXPECT_FALSE(HasControl());

    stop->AllowTrainToMove();
    driveAtIt();
    EXPECT_GT(EngineX(), 20);
    // The released stop was passed without reporting another entry; the one counted is from the
    // first drive.
    EXPECT_EQ(stops, 1);

    stop->ResetStopCollider();
    driveAtIt();
    EXPECT_TRUE(Train().HoldValue());
    EXPECT_EQ(stops, 2);
}

TEST_F(StopsTest, AGradualStopBrakesToItsPlaceAndGivesControlBack) {
    // The place lies on the second segment, so the braking has to work across the joint at 40.
    StageGradualStop(55)->TemporaryStopTrain();
    EXPECT_TRUE(Train().IsBreaking());
    EXPECT_FALSE(HasControl());

    ASSERT_TRUE(StepUntil(HasControl));
    EXPECT_NEAR(EngineX(), 55, 0.5f);
    EXPECT_FALSE(Train().IsBreaking());
}

TEST_F(StopsTest, AGradualStopThatIsThereAlreadyOrOutOfReachLeavesNoBrakingBehind) {
    const auto stop = StageGradualStop(0);
    stop->TemporaryStopTrain();  // Right on a joint.
    ASSERT_TRUE(StepUntil(HasControl, 2));

    Train().SetPosition(Find<TrainRails>("First"), 0.5f);
    // The first place is where the engine stands already, at x = 20, and the second lies on the
    // run-out. `EngineX()` is read once, before the loop begins.
    for (const float x : {EngineX(), 100.0f}) {
        stop->GetTransform().SetPosition({x, 0, 0});
        // The stop has been used before, so it is reset before it is asked again.
        stop->ResetStopInteraction();
        stop->TemporaryStopTrain();
        EXPECT_FALSE(Train().IsBreaking()) << x;
        EXPECT_TRUE(HasControl()) << x;
    }
}

TEST_F(StopsTest, AHoldEndsAGradualStopsBrakingAndKeepsTheEngine) {
    StageGradualStop(30)->TemporaryStopTrain();
    // Ten frames get the braking under way, so that the hold interrupts it.
    Step(10);
    Engine().ToggleTrainInput(false);
    Step(2);
    EXPECT_FALSE(Train().IsBreaking());
    EXPECT_TRUE(Train().HoldValue());
}

TEST_F(StopsTest, ASensorHoldsTheEngineWhileItSeesSomething) {
    // The sensor and the cow both stand away from the track, at z = 20 and 25. The hold therefore
    // comes from what the sensor sees and not from where the engine is.
    Stage(R"(
- name: Lookout
  position: [0, 1, 20]
  components: {RaycastSensor: {layerMask: TrackBlocker}, TrainStopSensor: {sensor: .}}
- {name: Cow, position: [0, 1, 25], layer: TrackBlocker, components: {BoxCollider: {}}})");
    EXPECT_TRUE(Train().HoldValue());

    Find("Cow").SetActive(false);
    // One frame without the cow is enough to end the hold and return control.
    Step();
    EXPECT_FALSE(Train().HoldValue());
    EXPECT_TRUE(HasControl());
}

}  // namespace
