/*
 * Asks whether content packs are on the device, and downloads them, through both the callback form
 * and the awaited form of the cache manager. Packs lie beside the game by default, and Remote
 * moves the source to a loopback server. Ask and AskCached turn either form into an optional,
 * where an empty value means that no answer came. Network results arrive in real time, so the
 * helpers keep stepping frames while they wait.
 */
#include <thread>

#include "engine/content/ContentSystem.h"
#include "playtest/LoopbackServer.h"
#include "services/content/ContentCacheManager.h"
#include "services/content/RoutineService.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;

// Bridges an awaited truth to an optional that plain test code can poll between frames.
TimedRoutine Await(Pellimore::Content::AsyncTruth truth, std::optional<bool>* answer) { *answer = co_await truth; }

/// The journeys' real packs, on the device or on a server.
class ContentCacheTest : public ServicesTest {
protected:
    // The address is set before the relaunch, so the new run starts with it. The server has no
    // files until a test calls ServeFolder.
    void Remote() {
        settings.packs.remoteUrl = server.Url();
        Relaunch();
    }

    std::optional<bool> Ask(Pellimore::Content::AsyncTruth truth) {
        std::optional<bool> answer;
        RoutineService::Service().InitializeRoutine(Await(std::move(truth), &answer));
        AwaitNetwork([&] { return answer.has_value(); });
        return answer;
    }

    /// The network runs in real time.
    void AwaitNetwork(const std::function<bool()>& done) {
        // The sleeps alone allow at least 20 seconds. Running out of tries raises no error here,
        // so the caller must check its own result afterwards.
        for (int tries = 0; tries < 20'000 && !done(); ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::optional<bool> AskCached(const ContentReference& reference) {
        std::optional<bool> answer;
        ContentCacheManager::IsCachedOnDevice(reference, Unowned([&](bool cached) { answer = cached; }));
        // Three frames are enough because this query does not wait for a download. If the callback
        // stays silent the answer stays empty, which keeps a failed query apart from a plain "no".
        Step(3);
        return answer;
    }

    LoopbackServer server;
    ContentReference meadow{"Journey-Meadow"};
};

TEST_F(ContentCacheTest, PacksBesideTheGameAreCached) {
    EXPECT_EQ(AskCached(meadow), true);
    EXPECT_EQ(Ask(ContentCacheManager::IsCachedOnDevice(meadow)), true);
    EXPECT_EQ(log.Count("Operation completed with success"), 1) << "only the callback form says so";

    const ContentReference nowhere{"Journey-Nowhere"};
    EXPECT_EQ(AskCached(nowhere), std::nullopt) << "a failed query says nothing";
    // The awaited form must give some value, so the failure that left the callback silent comes
    // back here as false.
    EXPECT_EQ(Ask(ContentCacheManager::IsCachedOnDevice(nowhere)), false);
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("PM ContentCacheManager: Operation failed\nException:"),
                                                HasSubstr("Operation failed")));
}

TEST_F(ContentCacheTest, DownloadsReportProgressThenTheirResult) {
    Remote();
    EXPECT_EQ(AskCached(meadow), false);
    EXPECT_EQ(Ask(ContentCacheManager::Download(meadow)), false) << "nothing is served yet";
    log.TakeFailures();

    // The folder is served without another relaunch, so this also shows that a failed download can
    // be repeated in the same run.
    server.ServeFolder(Device::ProgramFolder() / "content");
    std::vector<float> progress;
    std::optional<bool> result;
    ContentCacheManager::Download(meadow, Unowned([&](bool succeeded) { result = succeeded; }),
                                  Unowned([&](float fraction) { progress.push_back(fraction); }));
    AwaitNetwork([&] { return result.has_value(); });
    EXPECT_EQ(result, true);
    // At least one report must come, and each must be a fraction from 0 to 1. Neither their number
    // nor their order is fixed.
    EXPECT_THAT(progress, AllOf(Not(IsEmpty()), Each(AllOf(Ge(0), Le(1)))));
    EXPECT_EQ(AskCached(meadow), true);

    ContentCacheManager::Download(meadow, {}, {});  // Neither callback is needed.
    Step(3);
}

TEST_F(ContentCacheTest, AsyncCallbacksGetTheResultOrTheError) {
    std::vector<std::string> heard;
    const auto onSize = Unowned([&](const std::uint64_t& bytes) { heard.push_back(std::to_string(bytes)); });
    const auto onFail = Unowned([&](const std::string& error) { heard.push_back("failed: " + error); });
    ContentCacheManager::RegisterAsyncCallback(ContentSystem::Get().DownloadSize({meadow}), onSize, onFail);
    ContentCacheManager::RegisterAsyncCallback(ContentSystem::Get().DownloadSize({ContentReference("Nope")}), onSize,
                                               onFail);
    Step(2);
    // The meadow pack is already on the device, so 0 bytes are left to fetch. The unknown
    // reference reaches the error callback, and the results keep the order of registration.
    EXPECT_THAT(heard, ElementsAre("0", StartsWith("failed: ")));
}

}  // namespace
