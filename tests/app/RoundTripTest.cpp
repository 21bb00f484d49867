#include <ranges>

#include <malloc.h>

#include "engine/input/Touchscreen.h"
#include "engine/scene/Scene.h"
#include "playtest/Objects.h"
#include "playtest/script/MemberPath.h"
#include "playtest/script/Target.h"
#include "support/GameTest.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define CINDERGROVE_ASAN 1
#endif
#endif

namespace {

/// What the heap holds at present, whichever allocator the build has.
std::size_t HeapBytes() {
#ifdef CINDERGROVE_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct Footprint {
    std::size_t objects = 0;
    std::size_t heapBytes = 0;
};

/// The whole game, from the menu into a journey and home again, over and over.
class RoundTripTest : public GameTest {
protected:
    static constexpr int Trips = 50;
    static constexpr int Engines = 7;

    /// Turns the carousel on by one each time, so that the trips go through every engine's journey.
    void Trip() {
        StepSeconds(1.5f);
        Tap("0.8,0.5");
        StepSeconds(0.6f);
        Tap("0.5,0.5");
        ASSERT_TRUE(StepUntil([] { return Playtest::FindObject("GoButton") != nullptr; }, 5)) << Scene::Name();
        journeys.insert(Scene::Name());
        StepSeconds(1.3f);
        Hold("GoButton", 1);
        EXPECT_GT(Playtest::MemberPath("Engine:TrainMovementController.CurrentSpeed").Read().AsFloat(), 2)
            << Scene::Name();
        Tap("HomeButton");
        ASSERT_TRUE(StepUntil([] { return Scene::Name() == "MainMenu"; }, 3)) << Scene::Name();
        StepSeconds(1.5f);
        log.ForgetEntries();
    }

    void Hold(const std::string& target, float seconds) {
        Touchscreen::Get().Press(0, Playtest::Target(target).ScreenPoint());
        StepSeconds(seconds);
        Touchscreen::Get().Lift(0);
        Step();
    }

    static Footprint Measure() { return {Scene::Objects(Inactive::Include).size(), HeapBytes()}; }

    std::set<std::string> journeys;
};

/// Mean of a run of trips, since what a trip leaves on the heap depends on chance picks by some hundred kilobytes.
double MeanHeapBytes(std::span<const Footprint> trips) {
    double sum = 0;
    for (const Footprint& trip : trips) sum += double(trip.heapBytes);
    return sum / double(trips.size());
}

TEST_F(RoundTripTest, FiftyTripsLeaveObjectsAndMemoryFlat) {
    StartGame("MainMenu");
    std::vector<Footprint> atHome;
    for (int trip = 1; trip <= Trips && !HasFatalFailure(); ++trip) {
        Trip();
        atHome.push_back(Measure());
    }
    ASSERT_EQ(atHome.size(), std::size_t(Trips));
    EXPECT_EQ(journeys.size(), std::size_t(Engines)) << fmt::to_string(fmt::join(journeys, ", "));

    // After a first round of every engine the caches are warm; then two rounds are weighed against the last two.
    const std::span<const Footprint> warm = std::span(atHome).subspan(Engines, 2 * Engines);
    const std::span<const Footprint> last = std::span(atHome).last(2 * Engines);
    const auto [fewest, most] = std::ranges::minmax(atHome | std::views::drop(Engines), {}, &Footprint::objects);
    std::cout << fmt::format("objects at home after trips {} to {}: {} to {}\n", Engines + 1, Trips, fewest.objects,
                             most.objects)
              << fmt::format("heap at home, mean of trips {} to {}: {:.0f} bytes; of trips {} to {}: {:.0f} bytes\n",
                             Engines + 1, 3 * Engines, MeanHeapBytes(warm), Trips - 2 * Engines + 1, Trips,
                             MeanHeapBytes(last));
    EXPECT_EQ(fewest.objects, most.objects);
    EXPECT_LT(MeanHeapBytes(last) - MeanHeapBytes(warm), 256 << 10);
}

}  // namespace
