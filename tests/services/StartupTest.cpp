/*
 * Starts the game under different build settings and configurations and checks what startup leaves
 * behind: console, event system, deployment target and run log. The StartupTest cases stage scenes
 * and relaunch through their fixture, while the serializer and XML cases need no running engine
 * and work on strings and a temporary folder.
 */
#include "core/ServiceContainer.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Files.h"
#include "services/configuration/ConfigurationSerializer.h"
#include "services/configuration/ConfigurationService.h"
#include "services/configuration/XmlExtensions.h"
#include "services/startup/FileSystemLog.h"
#include "services/startup/GameLoader.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;
using Entries = std::map<std::string, std::string>;

class StartupTest : public ServicesTest {
protected:
    // A log that cannot be read gives the fallback text instead of throwing, so a Not(HasSubstr)
    // check proves something only beside a positive one.
    static std::string RunLog() { return Files::Read(FileSystemLog::Path()).value_or(""); }
};

TEST_F(StartupTest, ShowsTheConsoleOnlyInDevelopmentBuilds) {
    EXPECT_FALSE(Find("DebugConsole").IsActiveInHierarchy());
    settings.platform.isDevelopmentBuild = true;
    Relaunch();
    Stage("[{name: Anything}]");
    EXPECT_TRUE(Find("DebugConsole").IsActiveInHierarchy());
}

TEST_F(StartupTest, GivesEverySceneOneEventSystem) {
    // The order goes from a scene without an EventSystem to one that brings its own and back, so
    // both a duplicate and a lost one would show.
    for (const char* scene : {"[{name: Bare}]", "[{name: Own, components: {EventSystem: {}}}]", "[{name: Bare}]"}) {
        Stage(scene);
        EXPECT_THAT(Scene::FindComponents<EventSystem>(), SizeIs(1)) << scene;
    }
}

TEST_F(StartupTest, CountsABuildAsStagingUnlessItsConfigurationSaysOtherwise) {
    EXPECT_EQ(ServiceContainer::GetService<IConfigurationService>()->DeploymentTarget(), "production");
    EXPECT_FALSE(GameLoader::IsStaging());

    // This configuration has no entries, so nothing in it names a deployment target, and the build
    // must then count as staging.
    AddFile("resources/Data/Config/AppConfig.xml", "<Configuration/>");
    Relaunch();
    EXPECT_EQ(ConfigurationService::Instance().Version(), "");
    EXPECT_TRUE(GameLoader::IsStaging());
}

TEST_F(StartupTest, WritesTheRunLogAsItGoesAndDeletesItAtQuit) {
    EXPECT_THAT(RunLog(), HasSubstr("App.Deployment: production"));
    EXPECT_THAT(RunLog(), Not(HasSubstr("usage analytics")));

    // Later messages must still reach the file after the stream is disposed, and the earlier
    // App.Deployment line must survive, so the log may not start over.
    FileSystemLog::Instance().DisposeFileStream();
    Log::Warning("Leaves on the line");
    Log::Exception(std::runtime_error("Derailed"), &Find("DebugConsole"));
    // The exception logged above is expected; left untaken, it would fail the test.
    log.TakeFailures();
    EXPECT_THAT(RunLog(), AllOf(HasSubstr("App.Deployment"), HasSubstr(" [WARNING] - Leaves on the line\n"),
                                ContainsRegex("\\[EXCEPTION\\] - [^\n]*Derailed\nat [^\n]*DebugConsole[^\n]*\n$")));

    AppLifecycle::Get().AnnounceQuit();
    // A message logged after the quit must not bring the deleted file back.
    Log::Info("Goodbye");
    EXPECT_FALSE(std::filesystem::exists(FileSystemLog::Path()));
}

TEST(ConfigurationSerializerTest, ReadsEveryEntryHoweverItIsClosed) {
    // A root of another name yields no entries, a repeated key keeps its last value, and whatever
    // stands inside a Meta element is skipped without losing the entries after it.
    const std::pair<const char*, Entries> cases[] = {
        {"<Configuration/>", {}},
        {"<Other><Meta Key='a' Value='1'/></Other>", {}},
        {"<Configuration><Meta Key='a' Value='1'/><!-- --><Meta Key='a' Value='2'/></Configuration>", {{"a", "2"}}},
        {"<Configuration><Meta Key='a' Value='1'></Meta> <Meta Key='b' Value=''>x<y/></Meta> <Meta Key='c' Value='3'/>"
         "</Configuration>",
         {{"a", "1"}, {"b", ""}, {"c", "3"}}},
    };
    for (const auto& [document, entries] : cases)
        EXPECT_EQ(ConfigurationSerializer::Deserialize(document).Items(), entries) << document;
    for (const char* damaged : {"<Configuration>", "<Configuration><Meta Value='1'/></Configuration>"})
        EXPECT_THROW(ConfigurationSerializer::Deserialize(damaged), DataError) << damaged;
}

TEST(ConfigurationSerializerTest, ReadsBackWhatItWrote) {
    DataStore store;
    store.Set("marks", "<\"&'>");
    // Standard XML parsing turns raw line breaks and tabs in an attribute into spaces, so this
    // value shows whether they are escaped on writing.
    store.Set("lines", "one\n\ttwo");
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "AppConfig.xml";
    ConfigurationSerializer::Serialize(store, file);
    EXPECT_EQ(ConfigurationSerializer::Deserialize(Files::Read(file).value()).Items(), store.Items());
}

TEST(XmlExtensionsTest, CarriesTextThroughElements) {
    XmlWriter writer(XmlExtensions::WriterSettings);
    XmlExtensions::WriteElement(writer, "Line", [&] {
        XmlExtensions::WriteElement(writer, "Note", std::string());
        XmlExtensions::WriteElement(writer, "Text", std::string("Up & <away>"));
    });
    XmlReader reader(writer.Document(), XmlExtensions::ReaderSettings);
    reader.ReadStartElement("Line");
    // The empty Note must be consumed whole, or the read of Text would start in the wrong place.
    EXPECT_EQ(XmlExtensions::ReadElement(reader, "Note"), "");
    EXPECT_EQ(XmlExtensions::ReadElement(reader, "Text"), "Up & <away>");
}

}  // namespace
