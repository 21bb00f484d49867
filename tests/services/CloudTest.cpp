/*
 * Runs the analytics and remote configuration services against files in the device's data folder
 * and checks what they record, keep and serve. Events are read back from a log file, and remote
 * values are supplied by writing the file that the client fetches. The client works over several
 * steps, so a test has to step before it looks. One last check calls a bucketing function
 * directly.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "services/analytics/AnalyticsService.h"
#include "services/cloud/CloudServicesBridge.h"
#include "services/cloud/RemoteConfigurationService.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;
using Services::RemoteConfiguration::DataType;

class CloudTest : public ServicesTest {
protected:
    /// Each recorded event's name, followed by its values in the order of their keys.
    static std::vector<std::string> Events() {
        std::vector<std::string> events;
        // A missing file reads as empty text, so no recorded events gives an empty list.
        std::istringstream lines(Files::Read(Device::DataFolder() / "events.jsonl").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            events.push_back(event["name"]);
            // The JSON library keeps an object's keys sorted, which fixes the order of the values.
            // Each value must be a string, or get throws.
            for (const auto& value : event["parameters"]) events.back() += " " + value.get<std::string>();
        }
        return events;
    }

    void FetchRemoteValues(const std::string& json) {
        ASSERT_TRUE(Files::WriteAtomically(Device::DataFolder() / "remote-config.json", json));
        Step(10);
    }
};

// The second scene of the same journey adds no new start. The leave event takes "Cave" from the
// scene name Destination-Cave, and the menu's reset lets the same journey be reported again.
TEST_F(CloudTest, ReportsAJourneyOnceForAllItsScenes) {
    const std::string part = "- {name: Trigger, components: {JourneyAnalyticEventsTrigger: {journeyName: Meadow}}}\n";
    Step(2);  // Nothing is recorded until the client is ready.
    Stage(part, "Journey-Meadow");
    Stage(
        part + "- {from: ui/canvas, children: [{from: ui/corner-button, components: {JourneyLeaveAnalyticEvent: {}}}]}",
        "Destination-Cave");
    Tap("Button");
    Stage(
        "- {name: Menu, components: {JourneyScreenViewAnalyticsReset: {}, ScreenViewAnalyticsTrigger: "
        "{screenName: Map, screenClass: Menus}}}");
    Stage(part);
    EXPECT_THAT(Events(), ElementsAre("screen_view Journey Meadow", "journey_start Meadow", "journey_leave Cave",
                                      "screen_view Menus Map", "screen_view Journey Meadow", "journey_start Meadow"));
}

TEST_F(CloudTest, KeepsTheUserIdentifierFromRunToRun) {
    const TemporaryFolder data;
    // Both launches use this folder, so the second one can find what the first has stored.
    settings.platform.dataFolder = data.Path();
    Relaunch();
    Step(3);
    const std::string first = CloudServicesBridge::Instance()->UserId;
    Relaunch();
    Step(3);
    // 36 characters is the length of a UUID in text form: 32 digits and 4 hyphens. The single log
    // line shows that the second launch made no new one.
    EXPECT_THAT(CloudServicesBridge::Instance()->UserId, AllOf(first, SizeIs(36)));
    EXPECT_EQ(log.Count("creating one"), 1);
    // The runtime belongs to the fixture and would outlive the local folder, so it is ended here,
    // before the folder is removed.
    runtime.reset();
}

TEST_F(CloudTest, ServesRemoteValuesOnceTheyAreFetched) {
    const auto& remote = Service<IRemoteConfigurationService>();
    EXPECT_FALSE(remote.RemoteDataFetched().Get());
    FetchRemoteValues(R"({"carts": 3, "snow": true, "speed": 1.5})");
    EXPECT_TRUE(remote.RemoteDataFetched().Get());
    EXPECT_THAT(remote.GetData("carts", DataType::Int), VariantWith<std::int64_t>(3));
    // The type asked for decides the form: the same number 3 comes back as an integer or as text.
    EXPECT_THAT(remote.GetData("carts", DataType::String), VariantWith<std::string>("3"));
    EXPECT_THAT(remote.GetData("snow", DataType::Bool), VariantWith<bool>(true));
    EXPECT_THAT(remote.GetData("speed", DataType::Float), VariantWith<double>(1.5));
}

// Damaged JSON must leave the fetched flag false and log one failure.
TEST_F(CloudTest, ReportsAFetchThatFails) {
    FetchRemoteValues("{damaged");
    EXPECT_FALSE(Service<IRemoteConfigurationService>().RemoteDataFetched().Get());
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("Fetch failed for Unknown Reasons")));
}

// Upper bounds are inclusive whatever the label says: exactly 5 falls in "<5_seconds", and 5.01 in
// the next bucket. The function is static and needs no running services, hence the plain TEST.
TEST(AnalyticsServiceTest, PutsABoundaryInTheShorterBucket) {
    const std::pair<double, const char*> cases[] = {
        {5, "<5_seconds"}, {5.01, "5-30_seconds"}, {600, "5-10_minutes"}, {600.01, ">10_minutes"}};
    for (const auto& [seconds, bucket] : cases)
        EXPECT_STREQ(AnalyticsService::BucketActivityProgressTime(seconds), bucket);
}

}  // namespace
