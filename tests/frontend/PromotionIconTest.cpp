/*
 * Tests where a promoted app's icon comes from: the cache folder, the server, or the icon shipped
 * with the game. Fetch steps a request until it is finished, and Shows compares the result with a
 * PNG by its pixels. The server's request list and the cache folder's file names then tell which
 * way was taken. A checksum both identifies an icon and names its cache file.
 */
#include <thread>

#include "engine/assets/ContentFiles.h"
#include "engine/platform/Device.h"
#include "frontend/promotion/display/CrossPromoBuilder.h"
#include "playtest/LoopbackServer.h"
#include "support/GameTest.h"

namespace {

using namespace testing;
using namespace Pellimore::Crosspromo;
namespace fs = std::filesystem;

/// Icons from a server on this machine, with the game's caches and its shipped icons.
class PromotionIconTest : public GameTest {
protected:
    PromotionIconTest() {
        // The test builder points at the local server and has instance reuse turned off, so a
        // second Build stands for a new run of the game. The data is added before Restart and the
        // asset is looked up after it.
        AddData("promotion/test-builder", fmt::format(R"(
            type: CrossPromoBuilder
            reuseInstances: false
            defaultPlaystoreCampaignJson: resources/CrossPromo/playstore-campaign.json
            serviceUrl: "{}")",
                                                      server.Url()));
        Restart();
        builder = RequireAsset<CrossPromoBuilder>("promotion/test-builder");
        icons = builder->BuildIconDownloadService();
        // The served picture is another app's icon. It differs from the owl's shipped one, so a
        // test can tell a downloaded icon from the fallback.
        picture = ContentFiles::Get().Read("resources/CrosspromoIcons/com_pellimore_pebblepals.png");
        shipped = ContentFiles::Get().Read("resources/CrosspromoIcons/com_pellimore_lanternowl.png");
    }

    /// An app whose shipped icon is the owl's, and whose icon is served at /media/<checksum>.
    static std::shared_ptr<const IProduct> Owl(const std::string& checksum, const std::string& url = "") {
        // Without an explicit url the address is relative, and is resolved against the builder's
        // service address: checksum owl-1 is asked for at /media/owl-1.
        return std::make_shared<Product>(ProductData{.bundleId = "com.pellimore.lanternowl",
                                                     .icon = {url.empty() ? "media/" + checksum : url, checksum}});
    }

    AssetRef<Texture> Fetch(const std::shared_ptr<const IProduct>& product) {
        const auto request = icons->GetIconTexture(product, false);
        // MoveNext returns false once the request is finished. The limit of 20,000 tries, each
        // with a pause of at least a millisecond, keeps a stuck request from hanging the test for
        // good.
        for (int tries = 0; tries < 20'000 && request->MoveNext(); ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request->GetTexture();
    }

    /// Compares what the texture would draw.
    static bool Shows(const AssetRef<Texture>& texture, const std::string& png) {
        // Decoded pixels are compared and not file bytes, and a missing texture counts as a
        // mismatch.
        return texture && Texture::FromEncoded(png)->Pixels().Pixels().size() == texture->Pixels().Pixels().size() &&
               std::ranges::equal(Texture::FromEncoded(png)->Pixels().Pixels(), texture->Pixels().Pixels());
    }

    static fs::path CacheFolder() { return Device::DataFolder() / "IconCacheRoot"; }

    // A folder that was never made gives an empty list. The names are sorted because a directory
    // is read in no fixed order.
    static std::vector<std::string> CachedFiles() {
        std::vector<std::string> names;
        if (fs::is_directory(CacheFolder()))
            for (const auto& entry : fs::directory_iterator(CacheFolder())) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    LoopbackServer server;
    AssetRef<CrossPromoBuilder> builder;
    std::shared_ptr<IIconDownloadService> icons;
    std::string picture;
    std::string shipped;
};

TEST_F(PromotionIconTest, AnIconIsFetchedOnceAndKeptAsAFileNamedByItsChecksum) {
    server.Serve("/media/owl-1", {.body = picture});
    EXPECT_TRUE(Shows(Fetch(Owl("owl-1")), picture));
    EXPECT_THAT(CachedFiles(), ElementsAre("owl-1"));

    // Another run reads the file.
    icons = builder->BuildIconDownloadService();
    EXPECT_TRUE(Shows(Fetch(Owl("owl-1")), picture));
    // Two fetches by two services, but one request: the second icon came from the file.
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(PromotionIconTest, AnAbsoluteAddressIsFetchedAsItStands) {
    // The path lies outside /media, so a full address is not joined to the service's own.
    server.Serve("/elsewhere/owl.png", {.body = picture});
    EXPECT_TRUE(Shows(Fetch(Owl("owl-2", server.Url("/elsewhere/owl.png"))), picture));
}

TEST_F(PromotionIconTest, AtMostFiveIconFilesAreKept) {
    // Seven different icons are fetched one after another, and the cache drops two to stay at
    // five.
    for (int i = 0; i < 7; ++i) {
        server.Serve(fmt::format("/media/icon-{}", i), {.body = picture});
        Fetch(Owl(fmt::format("icon-{}", i)));
        std::this_thread::sleep_for(std::chrono::milliseconds(15));  // Distinct access times.
    }
    EXPECT_EQ(CachedFiles().size(), 5);
}

TEST_F(PromotionIconTest, WithoutAPictureTheShippedIconServesAndNothingIsWritten) {
    server.Serve("/media/not-a-picture", {.body = "<html>Sorry</html>"});
    // A third of a PNG still starts like a picture, so this covers one that fails only while it is
    // decoded.
    server.Serve("/media/cut-short", {.body = picture.substr(0, picture.size() / 3)});
    server.Serve("/media/missing", {.body = "", .status = 404});
    for (const std::string checksum : {"not-a-picture", "cut-short", "missing"}) {
        SCOPED_TRACE(checksum);
        EXPECT_TRUE(Shows(Fetch(Owl(checksum)), shipped));
    }
    // None of the three bad replies may leave a file, or the next run would read it as a good
    // icon.
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(PromotionIconTest, AChecksumThatIsNoPlainFileNameCountsAsNone) {
    const fs::path outside = Device::DataFolder() / "escaped";
    // The checksum would become a file name, so an empty one, a dot name and anything with a slash
    // are refused: ../escaped would otherwise lead out of the cache folder.
    for (const std::string checksum : {"", "../escaped", "/tmp/escaped", "a/b", ".", ".."}) {
        SCOPED_TRACE(checksum);
        server.Serve("/media/" + checksum, {.body = picture});
        // The address is sound here, so the checksum alone is what turns the download away.
        EXPECT_TRUE(Shows(Fetch(Owl(checksum, server.Url("/media/x"))), shipped));
    }
    // The refusal comes before the network is used, not just before the file is written.
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(PromotionIconTest, OfflineTheShippedIconServesAtOnceAndAnUnknownAppHasNone) {
    server.Serve("/media/owl-3", {.body = picture});
    Device::Facts().reachability = NetworkReachability::None;
    const auto request = icons->GetIconTexture(Owl("owl-3"), false);
    // False on the first call means that the request was finished from the start, with no step
    // needed.
    EXPECT_FALSE(request->MoveNext());
    EXPECT_TRUE(Shows(request->GetTexture(), shipped));

    const auto stranger = std::make_shared<Product>(ProductData{.bundleId = "org.example.unknown"});
    // An app that has no shipped icon gets a null texture, which callers have to expect.
    EXPECT_EQ(icons->GetIconTexture(stranger, true)->GetTexture(), nullptr);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
