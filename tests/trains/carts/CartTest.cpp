/*
 * Couples carts to an engine and checks that they keep their distance, roll their wheels, report
 * the ride and can be left behind. `CartTest` has a CartController build three carts on rails and
 * keeps them in `carts`, ordered from the engine backwards. The coupling test uses the whole
 * journey rig instead, because it needs the engine to meet its own cart again.
 */
#include "core/context/GameContext.h"
#include "support/EngineOnRailsTest.h"
#include "support/JourneyTest.h"
#include "trains/carts/Cart.h"
#include "trains/carts/CartController.h"
#include "trains/carts/CartRideReactions.h"

namespace {

class CartTest : public EngineOnRailsTest {
protected:
    void SetUp() override {
        PutOnRails(R"(
- name: Carts
  components:
    CartController: {hasCart: true, cartTypesList: [HumansCart, Cave, Quisset], humansCartTemplateAsset: carts/passenger,
                     caveCartTemplateAsset: carts/cargo, quissetTemplateAsset: carts/quisset}
)");
        // The carts are handed over through a callback, possibly some frames later. Waiting for
        // the list to fill is what allows the tests to index it.
        Find<CartController>("Carts")->SetupAllCarts(
            engine, train, {engine, [this](const CartController::Carts& all) { carts = all; }});
        ASSERT_TRUE(StepUntil([&] { return !carts.empty(); }));
        Step();
    }

    static float X(Ref<SceneComponent> car) { return car->GetTransform().Position().x; }

    CartController::Carts carts;
};

TEST_F(CartTest, KeepTheirGapsOverAJoint) {
    ASSERT_EQ(engine->AttachedCarts(), carts);
    EXPECT_TRUE(engine->proxyContainer);
    // Measured at rest, from the front backwards, so the gaps are positive and serve as the
    // reference for the drive.
    const float gaps[] = {X(engine) - X(carts[0]), X(carts[0]) - X(carts[1]), X(carts[1]) - X(carts[2])};
    for (const float gap : gaps) EXPECT_GT(gap, 3);
    train->HandleGoButtonPressed();
    float worst = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The largest error so far is kept, so a short slip while one car crosses the joint is not
        // lost by the time the last cart passes 45.
        worst =
            std::max({worst, std::abs(X(engine) - X(carts[0]) - gaps[0]), std::abs(X(carts[0]) - X(carts[1]) - gaps[1]),
                      std::abs(X(carts[1]) - X(carts[2]) - gaps[2])});
        return X(carts[2]) > 45;
    }));
    EXPECT_LT(worst, 0.02f);
}

TEST_F(CartTest, StayWhereTheyAreUncoupled) {
    engine->DetachAllCarts();
    carts[0]->DetachCart();
    EXPECT_TRUE(engine->AttachedCarts().empty());
    // Without carts the whole train is as long as the engine alone.
    EXPECT_EQ(train->DimensionsWithCarts(), train->Dimensions());
    const float parked = X(carts[0]);
    train->HandleGoButtonPressed();
    StepSeconds(1);
    EXPECT_EQ(X(carts[0]), parked);
}

TEST_F(CartTest, WheelsRollTheWayOfTravelOutAndHome) {
    const Transform& wheels = *carts[0]->GetTransform().Find("WheelsFront");
    train->HandleGoButtonPressed();
    for (const bool isReturn : {false, true}) {
        // The train drives on and only the flag changes, so the wheels must turn the same way on
        // both passes.
        GameContext::ReturnJourney = isReturn;
        StepSeconds(0.5f);
        const Vec3 top = wheels.Up();
        Step();
        // The angle is signed around the engine's right side, so a wheel that rolls backwards
        // gives a negative one and fails.
        EXPECT_GT(SignedAngle(top, wheels.Up(), engine->GetTransform().Right()), 5);
    }
}

TEST_F(CartTest, BrakingAndSettingOffAreEachFeltOnce) {
    CartRideReactions& ride = *carts[0]->GetComponent<CartRideReactions>();
    int jerks = 0, resumes = 0;
    ride.OnJerkFWD.AddListener({engine, [&] { ++jerks; }});
    ride.OnResumeJourney.AddListener({engine, [&] { ++resumes; }});
    // Lets the carts settle before the drive whose events are counted.
    StepSeconds(1.5f);
    train->HandleGoButtonPressed();
    StepSeconds(5);
    EXPECT_EQ(resumes, 1);
    // Setting off must not be felt as a jerk; the one expected below comes from the brake.
    EXPECT_EQ(jerks, 0);
    train->HandleGoButtonReleased();
    train->HandleBreakButtonPressed();
    StepSeconds(1);
    EXPECT_EQ(jerks, 1);
}

TEST_F(CartTest, AHillIsCheeredAtTheTopAndOnTheWayDown) {
    const auto hill = Instantiate<TrainRails>(RequireAsset<ObjectTemplate>("track/segment"));
    // The hill rises 14 to its top at x = 230, comes down by 260, and has a level run-out behind
    // it.
    for (const Vec3& node : {Vec3(200, 0, 0), Vec3(230, 14, 0), Vec3(260, 0, 0), Vec3(360, 0, 0)})
        hill->AddNode(node, LookRotation(Axis::Right));
    hill->UpdateRails(false);
    // The segment joins the train's own list, so the train can drive onto it.
    train->RailSegments()->push_back(hill);
    train->SetPosition(train->RailSegments()->at(1), 0.95f);
    CartRideReactions& ride = *carts[0]->GetComponent<CartRideReactions>();
    int tops = 0, plunges = 0;
    ride.OnSuccessfullHillClimb.AddListener({engine, [&] { ++tops; }});
    ride.OnDownHillSpeedUpFWD.AddListener({engine, [&] { ++plunges; }});
    train->HandleGoButtonPressed();
    ASSERT_TRUE(StepUntil([&] { return X(engine) > 270; }, 30));
    EXPECT_EQ(tops, 1);
    // The way down may be cheered more than once, but the top exactly once.
    EXPECT_GE(plunges, 1);
}

using CouplingTest = JourneyTest;

TEST_F(CouplingTest, TheEngineBacksIntoItsCartAndTakesItAlong) {
    LoadJourney();
    StartJourney();
    Engine().DetachAllCarts();
    // At these speeds two seconds would take the engine 12 forward and then 14 back, enough to
    // reach the cart it left.
    Engine().SetCurrentSpeed(6);
    StepSeconds(2);
    EXPECT_TRUE(Engine().AttachedCarts().empty());
    Engine().SetCurrentSpeed(-7);
    EXPECT_TRUE(StepUntil([] { return Engine().AttachedCarts().size() == 1; }, 2));
}

}  // namespace
