/*
 * Runs the remote configuration against a loopback server, from the first download to later
 * starts, retries and console edits. A HEAD request fetches the file's tag, and a GET follows only
 * when the stored copy cannot be used. The recorded request methods therefore show which path was
 * taken. The stored file and its tag in the preferences are shared between starts, and StartAgain
 * uses them to play the next run of the app.
 */
#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "playtest/LoopbackServer.h"
#include "services/console/ConsoleView.h"
#include "services/remoteconfig/S3RemoteConfig.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;
using namespace Pellimore::Configuration::Remote;

constexpr const char* FilePath = "/com.pellimore.cindergrove.test.remoteconfig/app.remoteconfig.xml";
// Only three of these entries count. The one with an empty name and the one without a value are
// left out, while the one outside ConfigVars is still found.
constexpr const char* Document = R"(<AppRemoteConfig><ConfigVars>
    <ConfigVar Name="Common.Support.FileSystemLog.Enabled" Value="true" OverrideIfUserSet="false"/>
    <ConfigVar Name="count" Value="7"/>
    <ConfigVar Name="" Value="nameless"/>
    <ConfigVar Name="valueless"/>
  </ConfigVars><Elsewhere><ConfigVar Name="scale" Value="2.5"/></Elsewhere></AppRemoteConfig>)";

class RemoteConfigTest : public ServicesTest {
protected:
    // The bucket address is static, so it is set before a test creates a configuration.
    RemoteConfigTest() { S3RemoteConfig::bucketUrl = server.Url(); }

    // The default tag includes its quotation marks, because the tag is stored and compared with
    // them.
    void ServeFile(const std::string& body, const std::string& eTag = "\"one\"") {
        server.Serve(FilePath, {.body = body, .headers = {{"ETag", eTag}}});
    }

    /// The network runs in real time.
    void AwaitNetwork(const std::function<bool()>& done) {
        for (int tries = 0; tries < 20'000 && !done(); ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Another start, as in the next run of the app, with what is on disk now.
    S3RemoteConfig& StartAgain() {
        SceneObject& object = SceneObject::Create("Again");
        S3RemoteConfig& config = *object.AddComponent<S3RemoteConfig>();
        config.SetEnvironment("test");
        config.StartService();
        return config;
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const auto& request : server.Requests()) methods.push_back(request.method);
        return methods;
    }

    void AwaitRequests(std::size_t count) {
        AwaitNetwork([&] { return server.Requests().size() >= count; });
        // Ten more frames let the last answer be handled, and give a request too many the chance
        // to show up.
        Step(10);
    }

    LoopbackServer server;
};

TEST_F(RemoteConfigTest, DownloadsOnceThenTrustsItsCacheWhileTheTagHolds) {
    ServeFile(Document);
    S3RemoteConfig& config = RemoteConfigFactory::Create("test");
    // There is one configuration for the whole run, so the second name is ignored and the address
    // below still belongs to "test".
    EXPECT_EQ(&RemoteConfigFactory::Create("other"), &config);
    EXPECT_EQ(config.Url(), server.Url(FilePath));
    EXPECT_EQ(config.ToString(), "Remote config not ready.");
    // Being on disk is awaited because the stored tag and file are read next.
    AwaitNetwork([&] { return config.IsOnDisk(); });
    EXPECT_THAT(Methods(), ElementsAre("HEAD", "GET"));
    EXPECT_EQ(Preferences::GetString("Pellimore.RemoteConfigETag"), "\"one\"");
    EXPECT_EQ(Files::Read(config.Path()), Document);

    int count = 0;
    float scale = 0;
    bool enabled = false;
    EXPECT_TRUE(config.TryGetValue("count", count));
    EXPECT_EQ(count, 7);
    EXPECT_FALSE(config.TryGetValue("count", scale)) << "no conversion between types";
    EXPECT_TRUE(config.TryGetValue("scale", scale));
    EXPECT_TRUE(config.TryGetValue("Common.Support.FileSystemLog.Enabled", enabled));
    // The entries are listed by name, each with the type that was read from its text.
    EXPECT_EQ(config.ToString(),
              "[Common.Support.FileSystemLog.Enabled: True (Boolean)]\n[count: 7 (Int32)]\n[scale: 2.5 (Single)]");

    int heard = 0;
    config.AddRemoteConfigUpdatedListener(Unowned([&](IRemoteConfig&) { ++heard; }));
    EXPECT_EQ(heard, 1) << "a listener that comes late hears at once";

    S3RemoteConfig& again = StartAgain();
    // Two requests were made before, so the third is the new start asking for the tag. No GET
    // follows, and the values come from the stored file.
    AwaitRequests(3);
    EXPECT_THAT(Methods(), ElementsAre("HEAD", "GET", "HEAD")) << "the tag still holds";
    EXPECT_TRUE(again.IsReady());
    EXPECT_TRUE(again.TryGetValue("count", count));
}

TEST_F(RemoteConfigTest, ABrokenOrEmptyCacheIsFetchedAgain) {
    ServeFile(Document);
    // The stored tag equals the server's, so only the unusable file can be the reason for another
    // GET.
    Preferences::SetString("Pellimore.RemoteConfigETag", "\"one\"");
    // The first file is cut off in the middle of an element and the second is empty.
    for (const std::string cached : {"<AppRemoteConfig><ConfigVar", ""}) {
        ASSERT_TRUE(Files::WriteAtomically(Device::DataFolder() / "app.remoteconfig.xml", cached));
        // The server remembers the requests of both rounds, so each is measured from its own
        // start.
        const std::size_t before = server.Requests().size();
        S3RemoteConfig& config = StartAgain();
        AwaitNetwork([&] { return config.IsOnDisk(); });
        EXPECT_EQ(server.Requests().size(), before + 2) << "HEAD and GET";
        EXPECT_TRUE(config.IsReady());
    }
    // Both files are fetched again, but just one of them is reported as invalid.
    EXPECT_EQ(log.Count("[RemoteConfig] Local remoteconfig.xml is invalid!"), 1);
    log.TakeFailures();
}

TEST_F(RemoteConfigTest, FailuresAreRetriedAMinuteLaterAndBadFilesChangeNothing) {
    S3RemoteConfig& config = RemoteConfigFactory::Create("test");
    const std::string retrying = "Error downloading remote config:HTTP 404, trying again in 60 seconds";
    // Nothing is served yet, so the first HEAD gets a 404 and the retry is scheduled.
    AwaitNetwork([&] { return log.Count(retrying) > 0; });
    EXPECT_EQ(log.Count(retrying), 1);
    ServeFile(R"(<AppRemoteConfig><ConfigVar Name="a" Value="1"/><ConfigVar Name="a" Value="2"/></AppRemoteConfig>)");
    // The wait is in game time. At 59 seconds there is still one request, and two seconds later
    // the 60 have passed.
    StepSeconds(59);
    EXPECT_EQ(server.Requests().size(), 1u);
    StepSeconds(2);
    AwaitNetwork([&] { return log.Count("the key a is repeated") > 0; });
    AwaitRequests(3);
    EXPECT_THAT(Methods(), ElementsAre("HEAD", "HEAD", "GET"));
    EXPECT_FALSE(config.IsReady()) << "a key named twice spoils the whole file";
    // The file did arrive, but it is not stored either, so a bad download cannot become the cache
    // of the next start.
    EXPECT_FALSE(config.IsOnDisk());
    EXPECT_THAT(log.TakeFailures(), Contains(HasSubstr("the key a is repeated")));
}

TEST_F(RemoteConfigTest, TheConsoleAddsTypedValuesForTheRun) {
    ServeFile(Document);
    S3RemoteConfig& config = RemoteConfigFactory::Create("test");
    AwaitNetwork([&] { return config.IsOnDisk(); });
    // The type is chosen from the text alone: a decimal point gives Single, "TRUE" is accepted in
    // capitals, and whatever fits nothing else stays a String.
    const std::pair<std::string, std::string> values[] = {
        {"2.5", "Single"}, {"TRUE", "Boolean"}, {"10:30;24:05:01", "DateTime"}, {"7", "Int32"}, {"abc", "String"}};
    for (const auto& [text, type] : values) {
        ConsoleView::ExecuteCommand("remote_cfg_add", {"fresh", text});
        EXPECT_EQ(log.Count(fmt::format("\"fresh\" with value \"{}\" of type \"{}\"", text, type)), 1);
    }
    // All five values went to the same key, so only the first was an addition and the others
    // replaced it, even with another type.
    EXPECT_EQ(log.Count("Temporarily added new key \"fresh\""), 1);
    RemoteDateTime time;
    ConsoleView::ExecuteCommand("remote_cfg_add", {"when", "10:30;24:05:01"});
    EXPECT_TRUE(config.TryGetValue("when", time));
    // The time comes first, then the date as year, month and day, with two digits for the year:
    // 24:05:01 is 1 May 2024.
    EXPECT_EQ(time, (RemoteDateTime{2024, 5, 1, 10, 30}));

    ConsoleView::ExecuteCommand("remote_cfg_add", {"lonely"});
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("Expecting arguments in the form \"<key> <value>\".")));
    ConsoleView::ExecuteCommand("remote_cfg_info", {});
    EXPECT_EQ(log.Count("∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨∨\nremote config url: " + config.Url()), 1);
    EXPECT_EQ(log.Count("[when: 2024-05-01 10:30 (DateTime)]\n∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧∧"), 1);
    // 2023 was not a leap year, so its February ends on the 28th.
    EXPECT_FALSE(ParseRemoteDateTime("10:30;23:02:29")) << "no such day";
}

}  // namespace

namespace {

// Edits the stored file behind the editor's configuration and expects the new value without
// another download. Unlike StartAgain, this test does not call StartService, as the component
// starts by itself while frames pass.
TEST_F(RemoteConfigTest, TheEditorsCopyRereadsItsFileWhenItChanges) {
    ServeFile(Document);
    SceneObject& object = SceneObject::Create("Editor");
    S3RemoteConfigEditor& config = *object.AddComponent<S3RemoteConfigEditor>();
    config.SetEnvironment("test");
    AwaitNetwork([&] { return config.IsOnDisk(); });
    // The watcher notes the stored file's time on a thread of its own: give it a second of the machine's time as well
    // as the game's, or on a busy machine it notes the edit below as the file's first time, and never sees it change.
    for (int frame = 0; frame < 500; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    log.TakeFailures();  // The watcher may have noted the file just before the download was stored.
    // A reload may already have been logged during the wait, so the edit is counted from here.
    const int before = log.Count("Local remote config file changed, reloading...");
    ASSERT_TRUE(Files::WriteAtomically(config.Path(), R"(<ConfigVar Name="count" Value="8"/>)"));
    // File times tick only every few milliseconds, and this write can follow the download's within one tick; a
    // person's edit never does.
    std::filesystem::last_write_time(config.Path(),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(1));
    int count = 0;
    // The download gave 7, so only a reload of the edited file can end this wait early.
    AwaitNetwork([&] { return config.TryGetValue("count", count) && count == 8; });
    EXPECT_EQ(log.Count("Local remote config file changed, reloading..."), before + 1);
    EXPECT_EQ(count, 8);
    // The reload notice is itself logged at a level that counts as a failure, so it is expected
    // here as the only one.
    EXPECT_THAT(log.TakeFailures(), ElementsAre("[RemoteConfig] Local remote config file changed, reloading..."));
}

}  // namespace
