/*
 * Uploads the run's log to a support server and checks each way in which that can fail. A loopback
 * server plays both the remote configuration, which switches the feature on, and the address that
 * receives the file. StartService brings up the configuration, the support identifier and the
 * service in that order. Upload then reduces the observable result to one string that a test can
 * compare.
 */
#include <thread>

#include "core/ServiceContainer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "playtest/LoopbackServer.h"
#include "services/platform/SupportIdentifier.h"
#include "services/remoteconfig/S3RemoteConfig.h"
#include "services/startup/FileSystemLog.h"
#include "services/support/Archiver.h"
#include "services/support/FileSystemService.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;
using namespace Pellimore::Support;
using namespace Pellimore::Configuration::Remote;

constexpr const char* ConfigPath = "/com.pellimore.cindergrove.production.remoteconfig/app.remoteconfig.xml";

/// The support service and the remote configuration on this machine.
class FileSystemServiceTest : public ServicesTest {
protected:
    // The bucket address and the scheme are static, so they are set here before a test starts
    // either service. The loopback server speaks plain HTTP, hence the scheme.
    FileSystemServiceTest() {
        S3RemoteConfig::bucketUrl = server.Url();
        FileSystemService::scheme = "http://";
        server.Serve(ConfigPath, {.body = R"(<ConfigVar Name="Common.Support.FileSystemLog.Enabled" Value="true"/>)",
                                  .headers = {{"ETag", "1"}}});
    }

    // With false no configuration is registered, and the service has to manage without one.
    // Otherwise the configuration is awaited first, so that its values are there when the service
    // looks for them.
    FileSystemService& StartService(bool withRemoteConfig = true) {
        if (withRemoteConfig) {
            S3RemoteConfig& config = RemoteConfigFactory::Create("production");
            ServiceContainer::AddService<IRemoteConfig>(::Ref<IRemoteConfig>(config));
            AwaitNetwork([&] { return config.IsReady(); });
        }
        SupportIdentifierService::SetUUID("case 7/b");
        FileSystemService& service = FileSystemService::Instance();
        service.SetBaseUri(server.Url().substr(std::string("http://").size()));
        Step();
        return service;
    }

    /// The network runs in real time.
    void AwaitNetwork(const std::function<bool()>& done) {
        for (int tries = 0; tries < 20'000 && !done(); ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// "sent", or the error's message.
    std::string Upload(FileSystemService& service) {
        // An empty string means that no answer has come yet, which is why each callback writes
        // some text.
        std::string outcome;
        service.UploadBugReport().Subscribe(Unowned([&](const bool& sent) { outcome = sent ? "sent" : "false"; }), {},
                                            Unowned([&](const std::exception& failure) { outcome = failure.what(); }));
        AwaitNetwork([&] { return !outcome.empty(); });
        return outcome;
    }

    // The identifier is "case 7/b". Its space becomes %20 and its slash %2F, so the slash does not
    // split the path into another folder.
    std::string Address() const { return "/filesys/case%207%2Fb&PROD"; }

    LoopbackServer server;
};

TEST_F(FileSystemServiceTest, SendsTheRunLogGzippedUnderTheSupportIdentifier) {
    FileSystemService& service = StartService();
    EXPECT_TRUE(service.IsEnabled());
    EXPECT_EQ(service.UploadAddress(), server.Url(Address()));
    EXPECT_EQ(log.Count("FileSystemService::OnInitialize - initializing with UUID: case 7/b."), 2)
        << "once as it subscribes to values already there, and once at its own start";
    // The server is given the decoded form of the path, while the service sends the encoded one
    // checked above.
    server.Serve("/filesys/case 7/b&PROD", {});

    EXPECT_EQ(Upload(service), "sent");
    const LoopbackServer::Received sent = server.Requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.fileName, "file-com.pellimore.cindergrove.zip");
    const std::string unpacked = Archiver::Gunzip(sent.fileBytes);
    EXPECT_THAT(unpacked, HasSubstr("FileSystemService::PrepareFile - GetFile from location"));
    // The log goes on growing after it has been packed, so only its beginning, as long as the
    // unpacked text, can be compared.
    EXPECT_EQ(Files::Read(FileSystemLog::Path()).value().substr(0, unpacked.size()), unpacked);
    EXPECT_FALSE(std::filesystem::exists(Device::DataFolder() / sent.fileName)) << "deleted after sending";
}

TEST_F(FileSystemServiceTest, EachFailureReachesTheCaller) {
    FileSystemService& service = StartService();
    EXPECT_EQ(Upload(service), "Internet Error") << "the server does not know the address";

    Device::Facts().reachability = NetworkReachability::None;
    EXPECT_EQ(Upload(service), "Internet Error");
    // The network is restored, so that the next failures come from their own causes.
    Device::Facts().reachability = NetworkReachability::LocalNetwork;

    const std::string host = service.baseUri();
    service.SetBaseUri("");
    EXPECT_EQ(Upload(service), "Invalid URL");
    service.SetBaseUri(host);

    // The running log lets go of its file before the test replaces it with one that is a single
    // byte over the limit.
    FileSystemLog::Instance().DisposeFileStream();
    ASSERT_TRUE(Files::WriteAtomically(FileSystemLog::Path(), std::string(FileSystemService::MaxLogBytes + 1, 'x')));
    EXPECT_EQ(Upload(service), "File Size too big");

    ASSERT_TRUE(Files::WriteAtomically(FileSystemLog::Path(), "short"));
    // This makes a folder with a file in it where the archive should go. A folder that is not
    // empty cannot simply be replaced, so the compression fails.
    ASSERT_TRUE(Files::WriteAtomically(Device::DataFolder() / "file-com.pellimore.cindergrove.zip/in.txt", "x"));
    EXPECT_THAT(Upload(service), HasSubstr("Directory not empty")) << "a failed compression is an error too";
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("occured trying to compress log file"),
                                                StartsWith("FileSystemService::PrepareFile - Stacktrace: ")));
}

TEST_F(FileSystemServiceTest, WithoutARemoteConfigurationItStaysOffAndWaits) {
    SupportIdentifierService::SetUUID("unknown");
    FileSystemService& service = StartService(false);
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_EQ(log.Count("Unable to read FileSystemService config. Invalid Remote service."), 1);
    SupportIdentifierService::SetUUID("");
    EXPECT_EQ(Upload(service), "Invalid UUID") << "the identifier is read when the feature is on";

    // Sizes are cut to whole units, not rounded. 1536 bytes are one and a half KB and show as 1KB,
    // and 1,048,575 bytes are one short of a megabyte and stay at 1023KB.
    const std::pair<std::uintmax_t, std::string> sizes[] = {
        {1023, "1023B"}, {1536, "1KB"}, {1'048'575, "1023KB"}, {2'097'152, "2MB"}};
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(FileSystemService::SizeText(bytes), text);
}

}  // namespace
