/*
 * Checks how packs are downloaded for the game and how groups of assets are loaded. The download
 * fixture points the packs at a loopback server that has nothing to give until ServePacks is
 * called, so a test can see refusals and server failures first. Request writes each outcome into
 * the list of heard words, and Download waits for the first of them. The loader fixture reads
 * small text files instead and notes each success or failure in the same list.
 */
#include <thread>

#include "engine/assets/TextAsset.h"
#include "playtest/LoopbackServer.h"
#include "services/content/ContentAssetLoader.h"
#include "services/content/DownloadService.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;

/// The journeys' real packs, on a server instead of the device.
class DownloadServiceTest : public ServicesTest {
protected:
    DownloadServiceTest() {
        settings.packs.remoteUrl = server.Url();
        Relaunch();
        Stage("[{from: services/dialogs}]");
    }

    void ServePacks() { server.ServeFolder(Device::ProgramFolder() / "content"); }

    // Success is noted as "complete" and failure as its reason, so one list of strings tells both
    // apart. Progress is kept separately.
    void Request(bool allowCarrierData = false) {
        Service<IDownloadService>().DownloadAsset(meadow, allowCarrierData,
                                                  Unowned([this](ContentReference) { heard.push_back("complete"); }),
                                                  Unowned([this](std::string reason) { heard.push_back(reason); }),
                                                  Unowned([this](float fraction) { progress.push_back(fraction); }));
    }

    /// The network runs in real time.
    Heard AwaitResults() {
        // Waiting ends with the first result, so those of other requests may still be to come.
        // DeliversOneResultAFrame relies on this.
        for (int tries = 0; tries < 20'000 && heard.empty(); ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return TakeHeard();
    }

    std::string Download(bool allowCarrierData = false) {
        Request(allowCarrierData);
        // If nothing was heard in time, at throws, so a timeout fails the test instead of passing
        // for an empty reason.
        return AwaitResults().at(0);
    }

    LoopbackServer server;
    ContentReference meadow{"Journey-Meadow"};
    std::vector<float> progress;
};

TEST_F(DownloadServiceTest, UsesMobileDataOnlyWhenAllowedAndNeedsNoNetworkAfterwards) {
    ServePacks();
    Device::Facts().reachability = NetworkReachability::None;
    // Permission to use mobile data does not help when there is no network at all.
    EXPECT_EQ(Download(true), "NO_INTERNET");
    Device::Facts().reachability = NetworkReachability::MobileData;
    EXPECT_EQ(Download(), "CARRIER_DATA_INTERNET");
    // Both refusals come before any request is sent or any progress is reported.
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(progress, IsEmpty());

    EXPECT_EQ(Download(true), "complete");
    EXPECT_THAT(progress, AllOf(Not(IsEmpty()), Each(AllOf(Ge(0), Le(1)))));

    progress.clear();
    Device::Facts().reachability = NetworkReachability::None;
    EXPECT_EQ(Download(), "complete");
    // The pack is stored by now, so the download completes offline with a single report of 1.
    EXPECT_THAT(progress, ElementsAre(1));
}

TEST_F(DownloadServiceTest, TellsTheParentWhenTheDeviceIsFull) {
    Device::Facts().freeBytes = 100;
    // No packs are served here, yet the reason is the storage and not a failed download, so the
    // free space is judged before the server's lack of files can matter.
    EXPECT_EQ(Download(), "Device Storage is full. Can't complete download");
    EXPECT_THAT(TextOf("Dialog/Panel/Message"), HasSubstr("out of space"));
    StepSeconds(0.5f);
    Tap("OkButton");
    EXPECT_FALSE(Scene::Find("Dialog"));
}

TEST_F(DownloadServiceTest, ReportsAServerThatFailsAndCanTryAgain) {
    EXPECT_EQ(Download(), "Failed to download the assets.");
    ServePacks();
    EXPECT_EQ(Download(), "complete");
}

TEST_F(DownloadServiceTest, DeliversOneResultAFrame) {
    Device::Facts().reachability = NetworkReachability::None;
    Request();
    Request();
    EXPECT_THAT(AwaitResults(), SizeIs(1));
    // The first result was taken out of the list by AwaitResults, so the one found after this
    // single frame belongs to the second request.
    Step();
    EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(DownloadServiceTest, FetchesAListAndHandsOverBothOperations) {
    ServePacks();
    int operations = 0;
    const IDownloadService::References both{meadow, ContentReference("Journey-Riverside")};
    Service<IDownloadService>().DownloadAsset(
        both, false, Unowned([this](IDownloadService::References all) { heard.resize(all.size()); }), {}, {},
        Unowned([&](ContentOperation) { ++operations; }));
    EXPECT_THAT(AwaitResults(), SizeIs(2));
    EXPECT_EQ(operations, 2);
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

// Loads text files and notes each finished group as "loaded" followed by its texts in the order
// received.
class ContentAssetLoaderTest : public ServicesTest {
protected:
    void Load(const std::vector<ContentReference>& references) {
        const auto keep = [this](std::vector<AssetRef<TextAsset>> notes) {
            heard.emplace_back("loaded");
            for (const auto& note : notes) heard.back() += " " + note->Text();
        };
        ContentAssetLoader::LoadAssets<TextAsset>(references, Unowned(keep), Note("failed"));
    }
};

TEST_F(ContentAssetLoaderTest, KeepsTheOrderAndReportsEachFailure) {
    AddFile("notes/a.txt", "A");
    AddFile("notes/b.txt", "B");
    const ContentReference a("notes/a.txt"), b("notes/b.txt");
    Load({});
    // An empty list succeeds at once, without a frame passing.
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));

    Load({b});
    Load({a, b});
    Step(3);
    // This file was loaded a moment ago, so its result is there without another step.
    Load({a});
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded B", "loaded A B", "loaded A"));

    Load({ContentReference("notes/c.txt"), a, ContentReference("notes/d.txt")});
    Step(3);
    // Two of the three files are missing, which gives two failures. The group never counts as
    // loaded, although a.txt exists.
    EXPECT_THAT(TakeHeard(), ElementsAre("failed", "failed"));
    log.TakeFailures();
}

}  // namespace
