/*
 * Tests the star drawing of the boat trip: snapping the finger to stars, the hints of the idle
 * period, the change of constellations and the shooting star. SetUp taps the brick once to bring
 * up Sailboat. No test draws with a finger; they tap the brick or call the controllers directly,
 * and the game's current star moves with each successful snap to another star.
 */
#include "activities/boattrip/ShootingStar.h"
#include "activities/boattrip/ShootingStarController.h"
#include "activities/boattrip/StarGazingConstellation.h"
#include "activities/boattrip/StarGazingController.h"
#include "activities/boattrip/StarGazingInput.h"
#include "activities/boattrip/StarGazingStar.h"
#include "activities/boattrip/StarryIslandController.h"
#include "engine/render/renderers/LineRenderer.h"
#include "support/GameTest.h"

namespace {

using namespace CGV::BoatTrip;
using namespace CGV::BoatTrip::StarGazing;
using Result = StarGazingController::ValidationResult;

/// The boat trip as it ships, with the first constellation in the sky.
class StarGazingTest : public GameTest {
protected:
    void SetUp() override {
        StartGame("BoatTrip");
        game = Find<StarGazingController>("StarGazing");
        input = Find<StarGazingInput>("StarGazing");
        Tap("StarBrick");
        // A failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_EQ(game->CurrentLevel()->Name(), "Sailboat");
    }

    static Vec3 StarAt(const std::string& name) { return Find("/Sky/Sailboat/" + name).GetTransform().Position(); }

    Ref<StarGazingController> game;
    Ref<StarGazingInput> input;
};

TEST_F(StarGazingTest, TheFingerSnapsToAnotherStarWithinReach) {
    struct Case {
        const char* near;
        Vec3 offset;
        Result result;
        const char* currentAfter;
    };
    // The cases form a chain: each starts from the star where the one before ended. Reach lies
    // between 0.34, which snaps, and 0.36, which doesn't; the diagonal offset of 0.2 and 0.2 is
    // about 0.28 away.
    const Case cases[] = {
        {"HullBack", {0.3f, 0, 0}, Result::Failed, "HullBack"},     // still on the star it comes from
        {"HullMiddle", {0, 0.36f, 0}, Result::Failed, "HullBack"},  // just out of reach
        {"HullMiddle", {0.2f, -0.2f, 0}, Result::Succeeded, "HullMiddle"},
        {"MastTop", {-0.34f, 0, 0}, Result::Succeeded, "MastTop"},   // any star, not only the next
        {"HullMiddle", {0, 0, 0}, Result::Succeeded, "HullMiddle"},  // and again
    };
    for (const Case& test : cases) {
        // ValidatePosition may move its argument onto the star, so each case passes a variable of
        // its own.
        Vec3 position = StarAt(test.near) + test.offset;
        EXPECT_EQ(game->ValidatePosition(position), test.result) << test.near;
        EXPECT_EQ(game->CurrentStar()->Name(), test.currentAfter) << test.near;
        if (test.result == Result::Succeeded) EXPECT_EQ(position, StarAt(test.near));
    }
    EXPECT_TRUE(game->CurrentStar()->IsHighlighted());
    EXPECT_FALSE(Find<StarGazingStar>("/Sky/Sailboat/HullBack")->IsHighlighted());
}

TEST_F(StarGazingTest, TheIdlePeriodInvitesUntilTwoThirdsAreDrawnAndThenHopsTheBrick) {
    const Ref<StarryIslandController> island = Find<StarryIslandController>("BoatTrip");
    StepSeconds(9);  // Whatever the idle period did before, the invite line has started.
    const Vec3 first = StarAt("HullBack");
    const Vec3 second = StarAt("HullMiddle");
    const auto lineEnd = [&] { return input->CurrentLine()->GetPosition(1); };
    // The line's end runs between the two stars: a point on the segment has distances to both ends
    // that add up to its length.
    EXPECT_NEAR(Distance(lineEnd(), first) + Distance(lineEnd(), second), Distance(first, second), 0.01f);

    input->PointsAdded = 2;  // Two points of five: the hint goes on.
    island->HandleTimeOut();
    EXPECT_EQ(island->Progress(), StarryIslandController::GameplayProgress::ActiveConstellation);
    // Four of five is 80 percent, above two thirds, where two of five was 40.
    input->PointsAdded = 4;
    island->HandleTimeOut();
    EXPECT_EQ(island->Progress(), StarryIslandController::GameplayProgress::FullConstellation);
}

TEST_F(StarGazingTest, TheLevelsComeInTurnAndEachStartsAfresh) {
    // Progress left over from before, so the 0 below shows a real reset.
    input->PointsAdded = 3;
    for (const char* next : {"Fish", "House", "Sailboat"}) {
        Tap("StarBrick");
        EXPECT_EQ(game->CurrentLevel()->Name(), next);
        EXPECT_EQ(game->CompletionPercent(), 0);
        EXPECT_EQ(game->CurrentStar(), game->CurrentLevel()->Stars().front());
    }
    // The last change, from House to Sailboat, needs time to hide the old one.
    StepSeconds(4);
    EXPECT_TRUE(Find<StarGazingConstellation>("/Sky/House")->IsHidden());
    EXPECT_FALSE(Find<StarGazingConstellation>("/Sky/Sailboat")->IsHidden());
}

TEST_F(StarGazingTest, AShootingStarSentDuringAFlightFliesOnLit) {
    const Ref<ShootingStarController> sky = Find<ShootingStarController>("ShootingStarPaths");
    const Ref<ShootingStar> star = Find<ShootingStar>("ShootingStar");
    ASSERT_TRUE(star->IsSpinning());  // The flight of the scene's start.
    sky->SendStar();
    Step();
    EXPECT_TRUE(star->IsSpinning());
    // Counted from the second sending, so that flight too is over by now.
    StepSeconds(ShootingStarController::flightDuration + 0.2f);
    EXPECT_FALSE(star->IsSpinning());
}

}  // namespace
