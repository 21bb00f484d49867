/*
 * Follows a link from the moment the platform reports it to the page that opens. DeepLinkSystem
 * parses the text into a link object, and the product and address commands then need the gate's
 * PIN to be passed before a store page or an address is opened. The fixture puts a launcher with a
 * scripted verdict and a store that notes its pages in place of the phone's services, so the tests
 * can read the outcome.
 */
#include "core/ServiceContainer.h"
#include "engine/platform/Platform.h"
#include "frontend/gates/KidsHomeGate.h"
#include "frontend/links/AppStoreHandler.h"
#include "frontend/links/AppStoreVersion.h"
#include "frontend/links/DeepLinkSystem.h"
#include "frontend/links/DeepLinksManager.h"
#include "support/GameTest.h"

namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace Pellimore::Linking;
using namespace Pellimore::AppStore;

/// A kids launcher whose parent answers the PIN with `verdict`.
class KidsModeAnswering : public IKidsMode {
public:
    explicit KidsModeAnswering(std::string verdict) : verdict(std::move(verdict)) {}

    bool IsKidsHome() const override { return true; }
    // The verdict is read when the PIN is asked for, and the answer is handed over through
    // AnswerLater, so a test has to step time before it sees the effect.
    void ShowPin(Action<std::string> done) override { Platform::AnswerLater(done, verdict); }

    // Public, so that a test can change the parent's answer between two links.
    std::string verdict;
};

/// A store that notes the pages it was asked for.
class StoreNoting : public IStorePage {
public:
    bool OpenAppInStore(const std::string& address) override {
        opened.push_back(address);
        return true;
    }

    std::vector<std::string> opened;
};

/// The game's link system, gate and store page, set up as start-up would, with the phone's services replaced.
class LinksTest : public GameTest {
protected:
    LinksTest() { Start(); }

    // Runs once from the constructor and again after a Restart. The doubles are put in after
    // StartGame and before the link system, gate and store handler are constructed. Each run makes
    // a new launcher that answers success, while the store is kept, along with the pages it has
    // noted.
    void Start() {
        StartGame("Splash");
        kidsMode = std::make_shared<KidsModeAnswering>("success");
        Platform::Services().kidsMode = kidsMode;
        Platform::Services().storePage = store;
        DeepLinkSystemFactory::ConstructService("DeepLinkSystem");
        AppStoreHandlerFactory::ConstructService("AppStoreHandler");
        Samsung::SamsungAgeGateHandlerFactory::ConstructService("AgeGate");
        manager = DeepLinksFactory::Construct("DeepLinks")->GetComponent<DeepLinksManager>();
    }

    // Half a second is enough for the gate's delayed answer to arrive and for the page to open.
    void Receive(const std::string& link) {
        Platform::AppLinkReceived().Invoke(link);
        StepSeconds(0.5f);
    }

    std::shared_ptr<KidsModeAnswering> kidsMode;
    // The initializer runs before the constructor's body, so Start already finds a store to
    // install.
    std::shared_ptr<StoreNoting> store = std::make_shared<StoreNoting>();
    Ref<DeepLinksManager> manager;
};

TEST_F(LinksTest, ALinkIsReadIntoItsCommandArgumentAndParameters) {
    struct Case {
        std::string link;
        std::string base;
        std::map<std::string, std::string> values;
    };
    // The first path segment after the command becomes the base, and what follows it is dropped:
    // opengatedurl/a/b gives "a". A parameter without an equals sign is left out, as with ?b, but
    // k= is kept with an empty value.
    const std::vector<Case> cases{
        {"x://showproduct/some.app.id?source=mail&slot=2", "some.app.id", {{"source", "mail"}, {"slot", "2"}}},
        {"x://showproduct", "", {}},
        {"x://showproduct/a?b", "a", {}},
        {"x://opengatedurl/a/b", "a", {}},
        {"x://showproduct/a?k=&x=1", "a", {{"k", ""}, {"x", "1"}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        const std::unique_ptr<DeepLink> link = DeepLinkSystem::Instance().Parse(each.link);
        // Parse reports a bad link by returning an InvalidDeepLink and not a null pointer, so the
        // type is what has to be tested.
        ASSERT_EQ(dynamic_cast<InvalidDeepLink*>(link.get()), nullptr);
        EXPECT_EQ(link->Parameters().URL, each.link);
        EXPECT_EQ(link->Parameters().Base, each.base);
        EXPECT_EQ(link->Parameters().values, each.values);
    }
}

TEST_F(LinksTest, AnUnknownCommandARepeatedKeyOrAnEmptyLinkRunsNothing) {
    // In order: a command in the wrong case, a key given twice, nothing at all, a link without a
    // scheme, and a scheme without a command. Command names are therefore matched by exact case.
    for (const std::string link : {"x://SHOWPRODUCT/a", "x://showproduct/a?k=1&k=2", "", "showproduct/a", "x://"}) {
        SCOPED_TRACE(link);
        EXPECT_NE(dynamic_cast<InvalidDeepLink*>(DeepLinkSystem::Instance().Parse(link).get()), nullptr);
        // The same text also goes the whole way through the platform's event, to show that an
        // invalid link opens nothing.
        Receive(link);
    }
    EXPECT_THAT(store->opened, IsEmpty());
    EXPECT_THAT(AddressOpener::Opened(), IsEmpty());
    EXPECT_THAT(log.TakeFailures(), Each(AnyOf(HasSubstr("Unrecognized DeepLink Command!"),
                                               HasSubstr("Invalid Deep Link - check logs for more details"))));
}

TEST_F(LinksTest, ACommandCanBeRegisteredOnceAndOnlyARegisteredOneReplaced) {
    EXPECT_FALSE(DeepLinkSystem::Instance().RegisterDeepLinkActivator(
        "showproduct", [] { return std::make_unique<InvalidDeepLink>(); }));
    EXPECT_FALSE(DeepLinkSystem::Instance().ReplaceDeepLinkActivator(
        "unheard", [] { return std::make_unique<InvalidDeepLink>(); }));
    // The refused registration has left the first activator in place, so the command still makes a
    // store link.
    EXPECT_NE(dynamic_cast<DeepLinkAppstore*>(DeepLinkSystem::Instance().Parse("x://showproduct/a").get()), nullptr);
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("Key: [showproduct] already exists!"),
                                                HasSubstr("Cannot Remove key[unheard] as it does not exist!")));
}

TEST_F(LinksTest, AStorePageOpensOnlyOnceTheGateIsPassedWithItsIdentifierEncoded) {
    Receive("cindergrove://showproduct/com.pellimore.pebblepals?from=mail");
    Receive("cindergrove://showproduct/odd id&x");
    // The identifier is percent-encoded before it joins the store address: the space becomes %20
    // and the ampersand %26, so the latter cannot begin another parameter. The ?from=mail of the
    // link before is not carried over.
    EXPECT_THAT(store->opened,
                ElementsAre("market://details?id=com.pellimore.pebblepals", "market://details?id=odd%20id%26x"));
    EXPECT_TRUE(Scene::Find("DeepLinks"));

    kidsMode->verdict = "wrong pin";
    Receive("cindergrove://showproduct/com.pellimore.lanternowl");
    // Still the two pages from before, so a verdict other than success opens nothing.
    EXPECT_EQ(store->opened.size(), 2);
}

TEST_F(LinksTest, AGatedAddressIsDecodedAndOpenedUnlessItIsALocalFile) {
    Receive("cindergrove://opengatedurl/https%3A%2F%2Fexample.org%2Fhelp%3Fa%3D1");
    Receive("cindergrove://opengatedurl/file%3A%2F%2F%2Fetc%2Fpasswd");
    Receive("cindergrove://opengatedurl/%2Fetc%2Fpasswd");
    // %zz is no valid escape, and the address is dropped as a whole instead of being opened half
    // decoded.
    Receive("cindergrove://opengatedurl/https%3A%2F%2Fbroken%zz");
    EXPECT_THAT(AddressOpener::Opened(), ElementsAre("https://example.org/help?a=1"));

    kidsMode->verdict = "cancelled";
    Receive("cindergrove://opengatedurl/https%3A%2F%2Fexample.org");
    EXPECT_EQ(AddressOpener::Opened().size(), 1);
}

TEST_F(LinksTest, TheLinkThatStartedTheGameIsRunAtOnce) {
    EXPECT_EQ(manager->DeepLinkUrl(), DeepLinksManager::NoLink);
    // The launch address has to be set before Restart and Start, because the manager made there
    // takes it up without any Receive.
    settings.platform.launchAddress = "cindergrove://showproduct/com.pellimore.puddlebakery";
    Restart();
    Start();
    StepSeconds(0.5f);
    EXPECT_THAT(store->opened, ElementsAre("market://details?id=com.pellimore.puddlebakery"));
    EXPECT_EQ(manager->DeepLinkUrl(), settings.platform.launchAddress);
}

TEST_F(LinksTest, OnThisComputerTheMinimumVersionAlwaysAsksForAnUpdate) {
    AppStoreVersion& version = AppStoreVersion::Instance();
    version.OnRemoteConfigReady();
    EXPECT_TRUE(version.GetProperties().isEnabled);
    // The minimum equals the running version and an update is still asked for, so equal versions
    // do not count as up to date here.
    EXPECT_EQ(version.GetProperties().minVersion, AppInfo::Version);
    EXPECT_TRUE(version.NeedsUpdate());
    // Takes what was logged as a failure on the way, without checking its text.
    log.TakeFailures();
}

}  // namespace
