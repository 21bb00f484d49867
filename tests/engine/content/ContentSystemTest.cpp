/*
 * Drives the content system from end to end: small sources are baked into packs, a loopback server
 * offers them, and the tests then size, download and load content through references. The fixture
 * keeps one data folder for the whole test, so a Restart() in the middle plays a second run over
 * what the first one left on disk. Waiting is done by stepping frames until a condition holds. The
 * Catalogue tests at the end need no engine and hand JSON text straight to the parser.
 */
#include <thread>

#include "bake/Kinds.h"
#include "bake/frame/Baker.h"
#include "bake/frame/Files.h"
#include "bake/packs/Packs.h"
#include "engine/assets/TextAsset.h"
#include "engine/content/Catalogue.h"
#include "engine/content/ContentSystem.h"
#include "engine/platform/Device.h"
#include "engine/scene/loading/SceneLoader.h"
#include "playtest/LoopbackServer.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

/// Loads its note as soon as it exists, and goes on to the next scene as soon as it starts.
class Porter : public SceneComponent {
public:
    static void Describe(TypeBuilder<Porter>& type) {
        type.Field("note", &Porter::note);
        type.Field("next", &Porter::next);
    }

    void OnCreated() override {
        // The delegate names this component as its owner. A scene that leaves note out gets no
        // "loaded " in steps.
        if (note) note.LoadAsync().OnCompleted({this, [this] { steps += "loaded "; }});
    }
    void OnStarted() override {
        steps += "started ";
        if (next) next.LoadSceneAsync();
    }

    AssetReference<TextAsset> note;
    SceneReference next;
    std::string steps;
};

/// Bakes a menu that comes with the game and a farm that has to be downloaded.
class ContentSystemTest : public EngineTest {
protected:
    // The pack "farm" takes in the scene Farm and the notes under notes/Farm, so farm and hay
    // below lead to the same file. Menu and notes/hello.txt stay outside it and need no download.
    ContentSystemTest() {
        const std::pair<std::string, std::string> sources[] = {
            {"settings/_packs.yaml", "packs: {farm: [Farm]}"},
            {"scenes/Menu.yaml", "[{name: Tile}]"},
            {"scenes/Farm.yaml", "[{name: Barn}]"},
            {"notes/hello.txt", "Hello"},
            {"notes/Farm/hay.txt", "Hay"},
            {"notes/Farm/empty.txt", ""},
        };
        for (const auto& [path, text] : sources) Bake::WriteFile(folder / ("sources/" + path), text);
        const Bake::Sources found({folder / "sources"});
        const Bake::Cache cache(folder / "cache");
        // The baker's outputs go straight into WritePacks, which leaves farm.zip in the folder
        // that is served below.
        Bake::WritePacks(Bake::Baker(found, cache, Bake::AllKinds()).Run().outputs, found, cache, folder / "packs");
        farmPack = Bake::ReadFile(folder / "packs/farm.zip");

        server.ServeFolder(folder / "packs");
        settings.packs = {{folder / "packs"}, server.Url()};
        settings.platform.dataFolder = folder / "data";
        // The base fixture's engine has to start anew to run with the settings made above.
        Restart();
    }
    // A base class outlives the members declared here, so the runtime is ended by hand while the
    // server and the folder it uses still exist.
    ~ContentSystemTest() override { runtime.reset(); }

    /// The network runs in real time.
    void WaitUntil(const std::function<bool()>& condition) {
        // Gives up after 10,000 tries, at least ten seconds with the sleeps, so that a load that
        // never ends fails the test instead of hanging it.
        for (int tries = 0; tries < 10'000 && !condition(); ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more here, so it must bear being called repeatedly. A failed
        // ASSERT leaves only this function, and the caller goes on.
        ASSERT_TRUE(condition());
    }

    // Hands the finished operation back, so that a test can ask for its Result(), Error() or
    // Succeeded() in the same expression.
    template <class Operation>
    Operation Await(Operation operation) {
        WaitUntil([&] { return operation.IsDone(); });
        return operation;
    }

    std::uint64_t SizeOf(const std::vector<ContentReference>& references) {
        return Await(ContentSystem::Get().DownloadSize(references)).Result();
    }

    // With an error code passed, a folder that does not exist yields the end iterator rather than
    // an exception, so "nothing downloaded yet" is an empty list.
    std::vector<fs::path> Downloads() const {
        std::error_code none;
        return {fs::directory_iterator(folder / "data/packs", none), {}};
    }

    Bake::ScratchFolder folder;
    LoopbackServer server;
    // The pack's bytes as baked: their number is the expected download size, and the faulty
    // replies are made from them.
    std::string farmPack;
    SceneReference farm{"Farm"};
    AssetReference<TextAsset> hay{"notes/Farm/hay.txt"};
};

TEST_F(ContentSystemTest, DownloadsAPackOnceAndKeepsItForTheNextRun) {
    EXPECT_EQ(SizeOf({ContentReference("Menu")}), 0);
    // Both references lie in one pack, whose size is counted once.
    EXPECT_EQ(SizeOf({farm, hay}), farmPack.size());
    // This download is begun first and not waited for. It is done as soon as the second one is,
    // and the server sees a single request for both.
    const ContentOperation other = ContentSystem::Get().Download({hay});
    EXPECT_TRUE(Await(ContentSystem::Get().Download({farm})).Succeeded());
    EXPECT_TRUE(other.Succeeded());

    // A pack file that the current catalogue does not name. Only one file is left at the end of
    // the test, so the next run clears this one away and keeps the real pack.
    Bake::WriteFile(folder / "data/packs/farm-of-last-year.zip", "old");
    Restart();
    // Set after the restart, so that the reads below have to be met from the disk.
    Device::Facts().reachability = NetworkReachability::None;
    EXPECT_EQ(SizeOf({farm}), 0);
    EXPECT_EQ(Await(hay.LoadAsync()).Result()->Text(), "Hay");
    EXPECT_EQ(ContentFiles::Get().Read("notes/Farm/empty.txt"), "");
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_THAT(Downloads(), SizeIs(1));
}

TEST_F(ContentSystemTest, PacksBesideTheGameNeedNoNetwork) {
    settings.packs.remoteUrl = "";
    Restart();
    EXPECT_EQ(SizeOf({farm}), 0);
    // Read is called with no Download before it, so the pack has to be found in the local folder.
    EXPECT_EQ(ContentFiles::Get().Read(hay.Name()), "Hay");
}

TEST_F(ContentSystemTest, ABadDownloadFailsLeavesNothingAndCanBeTriedAgain) {
    // Each reply needs a different check. "altered" has the right length and only a wrong first
    // byte, "oversized" does not announce its size and so shows itself only as the bytes arrive,
    // and "not found" carries the right body under a wrong status.
    const std::map<std::string, LoopbackServer::Reply> replies{
        {"truncated", {.body = farmPack.substr(1)}},
        {"altered", {.body = 'X' + farmPack.substr(1)}},
        {"oversized", {.body = farmPack + farmPack, .announcesSize = false}},
        {"dropped", {.body = farmPack, .dropAfter = 100}},
        {"not found", {.body = farmPack, .status = 404}},
    };
    // There is no restart between the faults, so each pass also shows that the failure before it
    // does not stand in the way. The full size is due again afterwards, as nothing of a failed try
    // is kept.
    for (const auto& [fault, reply] : replies) {
        SCOPED_TRACE(fault);
        server.Serve("/farm.zip", reply);
        EXPECT_THAT(Await(ContentSystem::Get().Download({farm})).Error(), HasSubstr("'farm' could not be downloaded"));
        EXPECT_THAT(Downloads(), IsEmpty());
        EXPECT_EQ(SizeOf({farm}), farmPack.size());
    }
    server.Serve("/farm.zip", {.body = farmPack});
    EXPECT_TRUE(Await(ContentSystem::Get().Download({farm})).Succeeded());
}

TEST_F(ContentSystemTest, FailsWithoutRoomOrNetworkOrSuchAName) {
    const auto errorOfDownload = [&] { return Await(ContentSystem::Get().Download({farm})).Error(); };
    Device::Facts().freeBytes = 10;
    EXPECT_THAT(errorOfDownload(), HasSubstr("full"));
    // Assigning the whole struct also puts freeBytes back to its default, so the lack of room does
    // not hide the lack of a network.
    Device::Facts() = {.reachability = NetworkReachability::None};
    EXPECT_THAT(errorOfDownload(), HasSubstr("no network"));

    Device::Facts() = {};
    const std::string digest = Bake::Digest(farmPack);
    fs::create_directories(folder / "data/packs");
    // On Linux every write to /dev/full fails for want of space. A download is first written under
    // its final name plus ".partial", so the link makes the write itself fail although the device
    // reports room. The link has to be gone afterwards too.
    fs::create_symlink("/dev/full", folder / ("data/packs/farm-" + digest + ".zip.partial"));
    EXPECT_THAT(errorOfDownload(), HasSubstr("could not be downloaded"));
    EXPECT_THAT(Downloads(), IsEmpty());

    EXPECT_THAT(Await(ContentSystem::Get().DownloadSize({ContentReference("Moon")})).Error(), HasSubstr("'Moon'"));
    // An empty reference ends in a failed operation, not in an exception at the call.
    EXPECT_FALSE(Await(ContentSystem::Get().Download({ContentReference()})).Succeeded());
}

TEST_F(ContentSystemTest, ReportsProgressAndLeavesNothingWhenTheRunEndsMidway) {
    // The server goes quiet after half of the bytes, so the load cannot end by itself and its
    // progress rests at about 0.5.
    server.Serve("/farm.zip", {.body = farmPack, .stallAfter = farmPack.size() / 2});
    const ContentOperation load = farm.LoadSceneAsync();
    WaitUntil([&] { return load.Progress() > 0; });
    EXPECT_NEAR(load.Progress(), .5f, .01f);
    // Ends the run with the download still in flight; the partial file must go with it.
    runtime.reset();
    EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(ContentSystemTest, ADownloadDamagedLaterIsFetchedAgain) {
    Await(ContentSystem::Get().Download({farm}));
    std::string damaged = farmPack;
    // The first match is the name in the entry's own header, since a zip's directory comes last.
    // Flipping one bit keeps the file's length, so the damage shows only when the entry is read.
    damaged[damaged.find(hay.Name()) + hay.Name().size() + 1] ^= 1;  // The entry's bytes follow its name.
    Bake::WriteFile(Downloads().at(0), damaged);
    EXPECT_FALSE(Await(hay.LoadAsync()).Succeeded());
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("hay.txt is damaged")));
    // The failed load has given up the damaged pack, so loading again fetches it without a call to
    // Download.
    EXPECT_EQ(Await(hay.LoadAsync()).Result()->Text(), "Hay");
}

TEST_F(ContentSystemTest, CopiesOfAReferenceShareTheLoad) {
    const AssetReference<TextAsset> hello("notes/hello.txt");
    const ContentReference copy = hello;  // NOLINT(performance-unnecessary-copy-initialization): the test is of a copy.
    EXPECT_FALSE(copy.Operation().IsValid());
    hello.LoadAsync();
    // The load has only been asked for and no frame has passed, so there is no asset yet.
    EXPECT_FALSE(copy.LoadedAsset());
    Await(copy.Operation());
    EXPECT_EQ(copy.LoadedAsset<TextAsset>()->Text(), "Hello");
    // Releasing through one copy takes the asset from the other as well.
    copy.Release();
    EXPECT_FALSE(hello.LoadedAsset());
}

TEST_F(ContentSystemTest, ALoadBegunAtStartUpEndsAfterTheStarts) {
    Register<Porter>();
    // Holding the asset keeps it in memory, so the load could end at once. Its callback must still
    // wait until OnStarted has run.
    const AssetRef<TextAsset> cached = RequireAsset<TextAsset>("notes/hello.txt");
    LoadScene("[{name: Door, components: {Porter: {note: notes/hello.txt}}}]");
    Step();
    EXPECT_EQ(Find<Porter>("Door")->steps, "started loaded ");

    LoadScene("[{name: Door, components: {Porter: {next: notes/hello.txt}}}]");
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("there is no scene 'notes/hello.txt'")));
}

TEST_F(ContentSystemTest, ASecondSceneRequestIsIgnoredUntilTheNewSceneIsThere) {
    Register<Porter>();
    AddScene("Hall", "[{name: Door, components: {Porter: {next: Farm}}}]");
    // Both requests come before the next frame, and the first one wins. Hall's Porter then asks
    // for Farm in OnStarted, which must be accepted because Hall is there by then.
    SceneReference("Hall").LoadSceneAsync();
    SceneReference("Menu").LoadSceneAsync();
    Step();
    EXPECT_EQ(SceneLoader::Get().ActiveName(), "Hall");
    WaitUntil([] { return SceneLoader::Get().ActiveName() == "Farm"; });

    Await(SceneReference("Menu").LoadSceneAsync(LoadSceneMode::Additive));
    EXPECT_TRUE(Scene::Find("Barn") && Scene::Find("Tile"));
}

TEST(Catalogue, RefusesNamesThatLeadOutside) {
    const auto parse = [](const std::string& name, const std::string& file) {
        // Doubled braces come out as single ones, and {:064} pads the number to the 64 digits of a
        // SHA-256 in hex, so only the names can be at fault.
        return Catalogue::Parse(fmt::format(
            R"({{"baseUrl": "", "packs": {{"{}": {{"size": 1, "sha256": "{:064}", "shared": true, "files": ["{}"]}}}}}})",
            name, 0, file));
    };
    // Two dots inside a name are fine; it is a whole ".." step in a path that is refused.
    EXPECT_NO_THROW(parse("farm", "notes/a..b.txt"));
    EXPECT_ANY_THROW(parse("../farm", "a.txt"));
    EXPECT_ANY_THROW(parse("farm", "notes/../../a.txt"));
    EXPECT_ANY_THROW(parse("farm", "/etc/passwd"));
}

// Found by fuzzing: a size beyond every whole number was converted before it was checked.
TEST(Catalogue, RefusesASizeThatIsNoWholeNumber) {
    // The first has 40 digits, more than 64 bits can hold. The others are a negative number, a
    // fraction and a string that merely looks like a number.
    for (const std::string size : {"5555555555555555555555555555555555555555", "-1", "1.5", "\"1\""}) {
        const std::string text = fmt::format(
            R"({{"baseUrl": "", "packs": {{"farm": {{"size": {}, "sha256": "{:064}", "shared": true, "files": []}}}}}})",
            size, 0);
        EXPECT_THROW(Catalogue::Parse(text), std::exception) << size;
    }
}

}  // namespace
