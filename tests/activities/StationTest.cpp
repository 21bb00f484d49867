/*
 * Plays a train's stop at a station in a small journey, once with cart detaching on and once with
 * it off. SetUp loads and starts the journey; each test then calls StartActivity by hand, steps
 * the clock and reads the train's hold and speed, the camera's focus point, the people object and
 * the number of attached carts. The bool parameter goes into the scene's text and also picks the
 * cart count to expect.
 */
#include "activities/station/TrainStationController.h"
#include "support/JourneyTest.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/carts/Cart.h"

namespace {

class StationTest : public JourneyTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Doubled braces come out of fmt::format as single ones; the lone {} takes the parameter,
        // written as true or false.
        LoadJourney("",
                    fmt::format("- name: Station\n"
                                "  components:\n"
                                "    TrainStationController:\n"
                                "      shouldDetachCart: {}\n"
                                "      unloadingPassangersCameraFocusPoint: UnloadingView\n"
                                "      peopleAtStationGO: People\n"
                                "      dynamicCamera: /Journey/Camera\n"
                                "      trainDetachSFX: cgv_saltmarrow_sfx_station_cart_detach\n"
                                "  children:\n"
                                "    - {{name: UnloadingView, position: [10, 1, 0], components: {{CameraFocusPoint: "
                                "{{}}}}}}\n"
                                "    - {{name: People, active: false}}\n",
                                GetParam()));
        StartJourney();
        station = Find<TrainStationController>("Station");
    }

    static bool PeopleShown() { return Find("People").IsActiveSelf(); }
    static std::size_t CartsAttached() { return Engine().AttachedCarts().size(); }

    Ref<TrainStationController> station;
};

TEST_P(StationTest, TheFirstStopUnloadsShowsThePeopleAndSendsTheEngineOn) {
    const bool detaches = GetParam();
    const std::size_t carts = CartsAttached();
    // With no carts at the start, both outcomes would be a count of 0 and the last check would
    // prove nothing.
    ASSERT_GT(carts, 0u);
    Train().CurrentSpeed = 3;
    station->StartActivity();
    EXPECT_EQ(Train().CurrentSpeed, 0);
    EXPECT_TRUE(Train().HoldValue());
    EXPECT_EQ(Director().GetDynamicCamera()->TargetFocusPoint.Get(), Find<CameraFocusPoint>("UnloadingView").Get());

    // The steps bracket the change: nothing at 3.9 seconds, people shown and the camera elsewhere
    // by 4.1, with the train still held until some time before 5.1.
    StepSeconds(3.9f);
    EXPECT_FALSE(PeopleShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(PeopleShown());
    EXPECT_NE(Director().GetDynamicCamera()->TargetFocusPoint.Get(), Find<CameraFocusPoint>("UnloadingView").Get());
    EXPECT_TRUE(Train().HoldValue());

    StepSeconds(1);
    EXPECT_FALSE(Train().HoldValue());
    EXPECT_NEAR(Train().CurrentSpeed, 4, 0.5f);
    EXPECT_EQ(CartsAttached(), detaches ? 0u : carts);
}

TEST_P(StationTest, LaterStopsOnlyUncoupleWhenSetTo) {
    const std::size_t carts = CartsAttached();
    station->StartActivity();
    StepSeconds(2);
    station->StartActivity();  // During the first stop too.
    EXPECT_EQ(CartsAttached(), GetParam() ? 0u : carts);
    // Six seconds after the first start. The hold ends between 4.1 and 5.1 seconds, so had the
    // second start begun the wait anew, the train would still be held here.
    StepSeconds(4);
    EXPECT_FALSE(Train().HoldValue());
    // Once the first stop is over, another start must not hold the train again.
    station->StartActivity();
    EXPECT_FALSE(Train().HoldValue());
    EXPECT_EQ(CartsAttached(), GetParam() ? 0u : carts);
}

INSTANTIATE_TEST_SUITE_P(Detaching, StationTest, testing::Bool());

}  // namespace
