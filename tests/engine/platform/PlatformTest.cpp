/*
 * Checks the platform services as a game sees them: calendar, preferences, opening addresses, and
 * a cloud client that works from local files. The fixture runs the engine frame by frame, and
 * several effects, such as saving preferences or delivering a fetch report, happen only when a
 * frame is stepped. Tests then read the files in the data folder to see what was really written.
 */
#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/platform/services/LocalCloudClient.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class PlatformTest : public EngineTest {
protected:
    static ICloudClient& Cloud() { return *Platform::Services().cloud; }

    // Requests a fetch and an activation, then steps one frame that completes both. The report
    // must not arrive inside Fetch itself, which the check for Pending proves. The callback writes
    // to a local variable, so it has to run before this method returns.
    FetchStatus FetchAndActivate() {
        FetchStatus status = FetchStatus::Pending;
        Cloud().Fetch(0s, Unowned([&](FetchReport report) { status = report.status; }));
        EXPECT_EQ(status, FetchStatus::Pending);
        Cloud().Activate(nullptr);
        Step();
        return status;
    }
};

}  // namespace

TEST_F(PlatformTest, AFrameMovesTheCalendarAndSavesPreferences) {
    const Instant start = Calendar::Now();
    Preferences::SetInt("MusicVolume", 0);
    Step(4, 0.25f);
    // Four frames of 0.25 seconds move the calendar by exactly one second, however long the test
    // really takes.
    EXPECT_EQ(Calendar::Now() - start, 1s);
    EXPECT_EQ(Calendar::LocalYear(), 2026);
    EXPECT_THAT(Files::Read(Device::DataFolder() / "preferences.json").value(), testing::HasSubstr("MusicVolume"));
}

TEST_F(PlatformTest, AFailedSaveIsReportedOnce) {
    // A folder in the file's place makes the save fail. Three frames pass, but the log may hold
    // only one failure.
    create_directory(Device::DataFolder() / "preferences.json");
    Preferences::SetInt("MusicVolume", 0);
    Step(3);
    EXPECT_THAT(log.TakeFailures(), ElementsAre(testing::HasSubstr("Cannot save")));
}

TEST_F(PlatformTest, OnlySafeAddressesReachTheOpenerAndAsOneArgument) {
    const TemporaryFolder folder;
    const std::filesystem::path opener = folder.Path() / "opener";
    // The script writes each argument followed by a bar. It fills a ".part" file and renames it,
    // so the polling below cannot read a half-written result.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\"; mv \"$0.part\" \"$0.out\"\n";
    permissions(opener, std::filesystem::perms::owner_all);
    settings.platform.addressOpener = opener;
    // The opener is set in the settings, so the engine is started again to take it up.
    Restart();

    for (const char* address :
         {"", "FILE:///etc/passwd", "/tmp/a:b", "--help:", "example.org", " file:x", "http://a\nb"}) {
        EXPECT_FALSE(AddressOpener::Open(address)) << address;
    }
    // A shell would split this at the space and the semicolon and run the part in brackets. A
    // single bar at the very end of the result shows that it arrived whole, as one argument.
    const std::string address = "https://example.org/a b;$(reboot)";
    ASSERT_TRUE(AddressOpener::Open(address));
    const auto received = [&] { return Files::Read(opener.string() + ".out"); };
    for (int tries = 0; tries < 20000 && !received(); ++tries) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(received(), address + "|");
}

TEST_F(PlatformTest, RemoteValuesComeFromAFileOverTheDefaults) {
    const auto file = Device::DataFolder() / LocalCloudClient::RemoteValuesFile;
    Cloud().SetDefaults({{"count", "1"}, {"rate", "0.5"}}, nullptr);
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Success);

    std::ofstream(file) << R"({"count": 7, "on": true})";
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Success);
    // A cut-off file makes the fetch fail, but the values fetched before stay: count is still 7
    // from the file, and rate still comes from the defaults.
    std::ofstream(file) << "{";
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Error);
    EXPECT_EQ(Cloud().GetValue("count").AsInteger(), 7);
    EXPECT_EQ(Cloud().GetValue("rate").AsReal(), 0.5);
    EXPECT_TRUE(Cloud().GetValue("on").AsBool());
}

TEST_F(PlatformTest, EventsGoToABoundedFileOnceCollectionIsOn) {
    const auto file = Device::DataFolder() / LocalCloudClient::EventsFile;
    Cloud().LogEvent("early", {});
    EXPECT_FALSE(exists(file));

    Cloud().SetCollectionEnabled(true);
    // These events carry 400,000 bytes of text in all. Whatever has to give way to the limit, the
    // newest event must still end the file.
    for (int i = 0; i < 40; ++i) Cloud().LogEvent("big", {{"text", std::string(10'000, 'x')}});
    Cloud().LogEvent("last", {{"a", "b"}});
    EXPECT_LE(file_size(file), LocalCloudClient::MaxEventsBytes);
    EXPECT_THAT(Files::Read(file).value(), testing::EndsWith("\"name\":\"last\",\"parameters\":{\"a\":\"b\"}}\n"));
}
