/*
 * Tests how the promotion campaign is fetched, kept and replaced by the built-in one when
 * something goes wrong. The fixture serves a campaign from this machine at the path the game works
 * out, and each Build makes a fresh service that shares only what is stored. Fetch steps a request
 * to its end, and the list of received methods shows whether the game downloaded the campaign,
 * checked its tag or asked nothing. The last test converts a campaign directly, without a server.
 */
#include <thread>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Sha256.h"
#include "frontend/promotion/display/CrossPromoBuilder.h"
#include "playtest/LoopbackServer.h"
#include "support/GameTest.h"

namespace {

using namespace testing;
using namespace Pellimore::Crosspromo;

std::string ProductJson(const std::string& name, const std::string& checksum = "", const std::string& url = "") {
    // Doubled braces come out as single ones in the JSON, while the plain pairs are filled in. The
    // name is used twice, once as the end of the bundle identifier, so different names make
    // different apps.
    return fmt::format(R"({{"name": "{}", "playstore_bundle_id": "com.pellimore.test.{}",
                         "icon": {{"url": "{}", "checksum": "{}"}}}})",
                       name, name, url, checksum);
}

std::string CampaignJson(const std::vector<std::string>& products, const std::string& version = "1.0") {
    // The products are already JSON text, so they are joined with commas and put in without
    // quotes.
    return fmt::format(R"({{"campaign_id": 7, "version": "{}", "products": [{}]}})", version, fmt::join(products, ","));
}

std::vector<std::string> NamesOf(const Campaign& campaign) {
    std::vector<std::string> names;
    for (const auto& product : campaign.Products) names.push_back(product->Name());
    return names;
}

// The names in the default campaign file that the test builder refers to, in the order in which
// they are shown. Most tests of a failure compare with this list.
const std::vector<std::string> BuiltIn{"Pebble Pals", "Puddle Bakery", "Lantern Owl", "Tidepool Band"};

/// The real promotion set-up, with its service on this machine. Each `Build` is what a new run of the game makes;
/// the preferences and the icon files stay.
class PromotionServiceTest : public GameTest {
protected:
    PromotionServiceTest() {
        AddData("promotion/test-builder", fmt::format(R"(
            type: CrossPromoBuilder
            reuseInstances: false
            loggingLevel: Warning
            defaultPlaystoreCampaignJson: resources/CrossPromo/playstore-campaign.json
            serviceUrl: "{}")",
                                                      server.Url()));
        Restart();
        builder = RequireAsset<CrossPromoBuilder>("promotion/test-builder");
        builder->Init();
    }

    static std::string CampaignPath() {
        // The file is named by the hash of the app's identifier and lies in a folder named by the
        // first five digits of that hash. A digest starting with 0a1b2c would be looked for under
        // 0a1b2/.
        const std::string digest = Sha256::Hex(AppInfo::Identifier);
        return "/media/campaigns/playstore/" + digest.substr(0, 5) + "/" + digest + ".json";
    }

    void ServeCampaign(const std::string& json, const std::string& etag = "") {
        LoopbackServer::Reply reply{.body = json};
        // An empty tag means that no ETag header is sent at all, which is not the same as sending
        // an empty one.
        if (!etag.empty()) reply.headers = {{"ETag", etag}};
        server.Serve(CampaignPath(), reply);
    }

    /// Plays frames until the request is answered; the network runs in real time.
    template <class Request>
    void Await(Request& request) {
        // The limit allows at least twenty seconds of pauses, well beyond the three seconds after
        // which the game itself gives up on the network.
        for (int tries = 0; tries < 20'000 && request.MoveNext(); ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Returns a shared pointer, so the campaign stays alive while a test dereferences the result
    // within one expression.
    std::shared_ptr<const Campaign> Fetch(const std::shared_ptr<ICrosspromoService>& service) {
        const auto request = service->GetCampaign();
        Await(*request);
        return request->GetCampaign();
    }

    // Gives method and path in the order of the server's list, which lets a test check the
    // sequence and also that nothing more was asked.
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const auto& received : server.Requests()) methods.push_back(received.method + " " + received.path);
        return methods;
    }

    std::string Get() const { return "GET " + CampaignPath(); }
    std::string Head() const { return "HEAD " + CampaignPath(); }

    LoopbackServer server;
    AssetRef<CrossPromoBuilder> builder;
};

TEST_F(PromotionServiceTest, AFirstFetchIsKeptWithItsTagAndChecksOnlyItsTagInTheNextRun) {
    // The names are out of alphabetical order, so the test would notice if products of equal
    // priority were rearranged.
    ServeCampaign(CampaignJson({ProductJson("b"), ProductJson("a")}), "\"one\"");
    const auto service = builder->BuildCrossPromoService();
    EXPECT_THAT(NamesOf(*Fetch(service)), ElementsAre("b", "a"));
    // The quotation marks are part of the tag and are stored with it.
    EXPECT_EQ(Preferences::GetString(PreferenceETagStringCache::EtagKey), "\"one\"");

    // The same run asks nothing more, and answers at once.
    const auto again = service->GetCampaign();
    // The second request holds its campaign before any call to MoveNext.
    ASSERT_NE(again->GetCampaign(), nullptr);
    EXPECT_THAT(NamesOf(*again->GetCampaign()), ElementsAre("b", "a"));

    // The next run asks whether the tag holds, and it does.
    EXPECT_THAT(NamesOf(*Fetch(builder->BuildCrossPromoService())), ElementsAre("b", "a"));
    // Three answers cost one download and one check: the repeat within the run adds nothing, and
    // the next run sends only a HEAD.
    EXPECT_THAT(Methods(), ElementsAre(Get(), Head()));
}

TEST_F(PromotionServiceTest, AChangedCampaignIsFetchedAgainOnceItsTagDiffers) {
    ServeCampaign(CampaignJson({ProductJson("old")}), "\"one\"");
    Fetch(builder->BuildCrossPromoService());
    ServeCampaign(CampaignJson({ProductJson("new")}), "\"two\"");

    EXPECT_THAT(NamesOf(*Fetch(builder->BuildCrossPromoService())), ElementsAre("new"));
    // The HEAD finds a tag that differs from the stored one, so a full GET follows and the new tag
    // replaces the old.
    EXPECT_THAT(Methods(), ElementsAre(Get(), Head(), Get()));
    EXPECT_EQ(Preferences::GetString(PreferenceETagStringCache::EtagKey), "\"two\"");
}

TEST_F(PromotionServiceTest, ACampaignWithoutATagIsUsedButNotKept) {
    ServeCampaign(CampaignJson({ProductJson("untagged")}));
    EXPECT_THAT(NamesOf(*Fetch(builder->BuildCrossPromoService())), ElementsAre("untagged"));
    // Without a tag a later run could not ask whether the content still holds, so the content is
    // not stored either.
    EXPECT_FALSE(Preferences::HasKey(PreferenceETagStringCache::ContentKey));
}

TEST_F(PromotionServiceTest, OfflineOrWithoutAServiceTheBuiltInCampaignServesWithoutARequest) {
    ServeCampaign(CampaignJson({ProductJson("online")}), "\"one\"");
    Device::Facts().reachability = NetworkReachability::None;
    const auto request = builder->BuildCrossPromoService()->GetCampaign();
    // Offline the answer is ready without MoveNext, so no time is spent waiting for a network that
    // is not there.
    ASSERT_NE(request->GetCampaign(), nullptr);
    EXPECT_EQ(NamesOf(*request->GetCampaign()), BuiltIn);

    // The network is back, so now it is the empty service address alone that leads to the built-in
    // campaign. The check for no requests covers both halves.
    Device::Facts().reachability = NetworkReachability::LocalNetwork;
    builder->SetServiceUrl("");
    EXPECT_EQ(NamesOf(*Fetch(builder->BuildCrossPromoService())), BuiltIn);
    EXPECT_THAT(Methods(), IsEmpty());
}

TEST_F(PromotionServiceTest, ACampaignThatTimesOutGivesTheBuiltInOneAfterThreeSeconds) {
    // The reply stalls before any of its body is sent, so only the game's own time limit can end
    // the wait.
    server.Serve(CampaignPath(), {.body = CampaignJson({ProductJson("late")}), .stallAfter = 0});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(NamesOf(*Fetch(builder->BuildCrossPromoService())), BuiltIn);
    const auto waited = std::chrono::steady_clock::now() - started;
    // The lower bound sits a little under three seconds to allow for timer rounding, and the upper
    // one leaves room for a slow machine.
    EXPECT_GT(waited, std::chrono::milliseconds(2900));
    EXPECT_LT(waited, std::chrono::seconds(6));
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("[CrossPromo][StringGetter]")));
}

TEST_F(PromotionServiceTest, ABadCampaignGivesTheBuiltInOne) {
    // Between them these cover text that is no JSON, a list where an object belongs, a major
    // version other than 1, versions that are empty or not numbers, and fields of the wrong type.
    // One bad product is enough to refuse the whole campaign.
    const std::vector<std::string> bad{
        "this is not JSON",
        "[1, 2]",
        CampaignJson({ProductJson("x")}, "2.0"),
        CampaignJson({ProductJson("x")}, ""),
        CampaignJson({ProductJson("x")}, "one"),
        R"({"version": "1.0", "products": {"name": "x"}})",
        R"({"version": "1.0", "products": [{"name": 5}]})",
        R"({"version": "1.0", "products": [{"name": "x", "priority": "high"}]})",
        R"({"version": "1.0", "products": [{"name": "x", "icon": "picture.png"}]})",
        R"({"version": 1, "products": []})",
    };
    for (const std::string& json : bad) {
        SCOPED_TRACE(json);
        // Sent without a tag, so nothing is kept and each round starts with a fresh download.
        ServeCampaign(json);
        EXPECT_EQ(NamesOf(*Fetch(builder->BuildCrossPromoService())), BuiltIn);
        // The log keeps counting over the rounds, and the pointer difference is the position in
        // the list: 1 message after the first entry, 10 after the tenth. This works because json
        // refers to the element itself and is not a copy.
        EXPECT_EQ(log.Count("falling back to default campaign"), 1 + (&json - bad.data()));
    }
    // One far longer than a few apps is not read at all.
    ServeCampaign(CampaignJson({ProductJson("long")}) + std::string(300 << 10, ' '));
    // The padding is 307,200 spaces after valid JSON, so the length alone is what gets it refused.
    EXPECT_EQ(NamesOf(*Fetch(builder->BuildCrossPromoService())), BuiltIn);
    // One failure in total: the ten bad campaigns above wrote their fallback message without
    // logging a failure, while the oversized reply counts as one.
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("[CrossPromo][StringGetter]")));

    // A higher minor version is still accepted, so 1.7 is read where 2.0 was refused.
    ServeCampaign(CampaignJson({ProductJson("minor")}, "1.7"));
    EXPECT_THAT(NamesOf(*Fetch(builder->BuildCrossPromoService())), ElementsAre("minor"));
}

TEST(PromotionCampaign, ProductsAreSortedByPriorityWithoutTheInactiveOnesOrThisApp) {
    const auto platform = CrosspromoPlatform::Playstore("com.pellimore.cindergrove");
    Serialization::SerializedCampaign campaign{.version = "1"};
    // Puts the same product into the main list and the call-to-action list, so both can be held to
    // the same rules.
    const auto add = [&](std::string id, int priority, bool active = true) {
        campaign.products.push_back({.name = id, .playstore_bundle_id = id, .priority = priority, .is_active = active});
        campaign.cta_campaign.products.push_back(campaign.products.back());
    };
    add("three", 3);
    add("minus", -1);
    // This identifier is the one given to the platform above, so the product is dropped as the app
    // itself. The next one is dropped because it is not active.
    add("com.pellimore.cindergrove", 0);
    add("asleep", 0, false);
    add("zero", 0);
    add("three again", 3);
    const Campaign converted = ToCampaign(campaign, platform);
    // Lower numbers come first, negative ones included: -1, 0, 3, 3. The two products with
    // priority 3 stay in the order in which they were added.
    EXPECT_THAT(NamesOf(converted), ElementsAre("minus", "zero", "three", "three again"));
    EXPECT_THAT(NamesOf(*converted.CtaCampaign), ElementsAre("minus", "zero", "three", "three again"));
    EXPECT_EQ(converted.Products[1]->Url(), "https://play.google.com/store/apps/details?id=zero");
    // The store address is built from the bundle identifier, with the space encoded as %20.
    EXPECT_EQ(converted.Products[3]->Url(), "https://play.google.com/store/apps/details?id=three%20again");
}

}  // namespace
