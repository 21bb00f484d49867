/*
 * Tests file, memory and resource caches on a real temporary folder, singly and stacked in layers.
 * A file cache stores bytes by key, a memory layer above it remembers converted assets without
 * owning them, and a pruning layer limits the number of files. Access times are set by hand where
 * the order of pruning matters, and conversions are counted where a read should come from memory.
 */
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

#include "core/caches/CacheExtensions.h"
#include "core/caches/ResourcesAssetReadCache.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

using namespace Pellimore::Caches;
namespace fs = std::filesystem;

namespace {

/// An asset that a test can destroy as the engine would.
class DoomedAsset : public Asset {
public:
    void Destroy() { Expire(); }
};

// Sets access and modification time alike. A failed ASSERT returns from this helper only; the
// calling test goes on.
void SetLastAccess(const fs::path& file, long seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no set order, so the names are sorted before tests compare them.
    std::ranges::sort(names);
    return names;
}

std::string PngBytes() {
    TemporaryFolder folder;
    Bitmap(IntVec2{2, 2}, Pixel{255, 128, 0, 255}).SavePng(folder.Path() / "dot.png");
    return *Files::Read(folder.Path() / "dot.png");
}

class CachesTest : public EngineTest {
protected:
    // Declared before folder, whose initialiser reads its path. The icons folder itself does not
    // exist until a test or a cache makes it.
    TemporaryFolder temporary;
    fs::path folder = temporary.Path() / "icons";
};

TEST_F(CachesTest, FilesOutliveTheCacheThatWroteThem) {
    auto cache = BaseCaches::FileSystem<std::string>(folder);
    Bytes read;
    EXPECT_FALSE(cache->TryGet("a", read));
    cache->Add("a", "first");
    cache->Add("a", "second");
    EXPECT_TRUE(BaseCaches::FileSystem<std::string>(folder)->TryGet("a", read));
    EXPECT_EQ(read, "second");

    cache->Remove("a");
    cache->Remove("never-added");
    EXPECT_FALSE(cache->TryGet("a", read));
}

TEST_F(CachesTest, KeysThatLeaveTheFolderAreRefused) {
    fs::create_directories(folder);
    ASSERT_TRUE(Files::WriteAtomically(temporary.Path() / "outside", "keep"));
    auto cache = BaseCaches::FileSystem<std::string>(folder);
    // The last key starts inside the folder but climbs out: icons/a/../../outside is the file
    // written above. Reads miss and removals do nothing, while writes throw.
    for (const std::string key : {"../outside", "/etc/hostname", "", ".", "a/../../outside"}) {
        Bytes read;
        EXPECT_FALSE(cache->TryGet(key, read)) << key;
        EXPECT_THROW(cache->Add(key, "overwritten"), std::invalid_argument) << key;
        cache->Remove(key);
    }
    EXPECT_EQ(Files::Read(temporary.Path() / "outside"), "keep");
}

TEST_F(CachesTest, TheFolderIsMadeOnceAndAMissingSubfolderFails) {
    auto cache = BaseCaches::FileSystem<std::string>(folder, [](const std::string& key) { return "sub/" + key; });
    EXPECT_THROW(cache->Add("a", "x"), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(folder));

    // The same cache does not make its folder a second time, so this write fails and leaves
    // nothing behind.
    fs::remove_all(folder);
    EXPECT_THROW(cache->Add("a", "x"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(CachesTest, PruningDeletesTheLeastRecentlyReadFiles) {
    auto cache = BaseCaches::FileSystem<int>(folder);
    cache->Prune(0);  // No folder yet: nothing to do.
    const std::array lastRead{50, 10, 70, 20, 60, 40, 30};
    for (int i = 0; i < 7; ++i) {
        cache->Add(i, "icon");
        // Comes after Add, since writing the file sets its times anew.
        SetLastAccess(folder / std::to_string(i), lastRead[i]);
    }
    // Two of the seven files must go: keys 1 and 3, last read at 10 and 20.
    cache->Prune(5);
    EXPECT_THAT(FileNames(folder), testing::ElementsAre("0", "2", "4", "5", "6"));
    cache->Prune(5);
    EXPECT_EQ(FileNames(folder).size(), 5u);

    ASSERT_TRUE(Files::WriteAtomically(folder / "not-ours", "x"));  // Every file counts.
    cache->Prune(0);
    EXPECT_TRUE(FileNames(folder).empty());
}

TEST_F(CachesTest, TheMemoryLayerHoldsNothingAlive) {
    InMemoryAssetCache<DoomedAsset, std::string> memory;
    AssetRef<DoomedAsset> kept = MakeAsset<DoomedAsset>();
    memory.Add("kept", kept);
    // The only reference is a temporary that ends with this statement, so the lookup below finds
    // nothing.
    memory.Add("released", MakeAsset<DoomedAsset>());

    AssetRef<DoomedAsset> read;
    EXPECT_FALSE(memory.TryGet("released", read));
    EXPECT_TRUE(memory.TryGet("kept", read));
    EXPECT_EQ(read, kept);

    // A destroyed asset counts as a miss even while kept still refers to it.
    kept->Destroy();
    read = nullptr;
    EXPECT_FALSE(memory.TryGet("kept", read));
    EXPECT_FALSE(read);
}

TEST_F(CachesTest, MemoryPruningDropsTheFirstEntries) {
    std::vector<AssetRef<DoomedAsset>> assets;
    InMemoryAssetCache<DoomedAsset, int> memory;
    // The vector keeps the assets alive, so a later miss can only come from pruning.
    for (int i = 0; i < 7; ++i) memory.Add(i, assets.emplace_back(MakeAsset<DoomedAsset>()));
    memory.Add(0, assets[0]);  // Replacing keeps the entry's place.
    // Entries 0 and 1 go. Had the second Add moved 0 to the back, 1 and 2 would go instead.
    memory.Prune(5);
    memory.Prune(5);
    AssetRef<DoomedAsset> read;
    std::vector<bool> held;
    for (int i = 0; i < 7; ++i) held.push_back(memory.TryGet(i, read));
    EXPECT_THAT(held, testing::ElementsAre(false, false, true, true, true, true, true));
}

TEST_F(CachesTest, AStackConvertsOnFirstReadAndAfterEachWrite) {
    int conversions = 0;
    const auto decode = [&](const Bytes& bytes) {
        ++conversions;
        if (bytes == "broken") throw std::runtime_error("not a picture");
        return Texture::FromEncoded(bytes);
    };
    auto icons = CacheExtensions::AddPruneOnWriteLayer(
        CacheExtensions::AddInMemoryAssetLayer(BaseCaches::FileSystem<std::string>(folder), decode), 2);

    icons->Add("a", PngBytes());
    AssetRef<Texture> first, second;
    ASSERT_TRUE(icons->TryGet("a", first));
    ASSERT_TRUE(icons->TryGet("a", second));
    EXPECT_EQ(first, second);
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(first->Size(), (IntVec2{2, 2}));

    icons->Add("a", PngBytes());
    // The write made the remembered texture stale. first still holds the old one, so this read
    // must give a different object and cost a second conversion.
    ASSERT_TRUE(icons->TryGet("a", second));
    EXPECT_NE(first, second);
    EXPECT_EQ(conversions, 2);

    icons->Add("b", "broken");
    EXPECT_THROW(icons->TryGet("b", second), std::runtime_error);
    EXPECT_THROW(icons->TryGet("b", second), std::runtime_error);  // Nothing was remembered.

    icons->Add("c", PngBytes());  // A third file: the oldest read goes.
    EXPECT_EQ(FileNames(folder).size(), 2u);
}

TEST_F(CachesTest, PruneOnWriteWithNoMaximumNeverPrunes) {
    for (int i = 0; i < 3; ++i) BaseCaches::FileSystem<int>(folder)->Add(i, "x");
    // Zero stands for no limit: the fourth file joins the three already there.
    auto unlimited = CacheExtensions::AddPruneOnWriteLayer(BaseCaches::FileSystem<int>(folder), 0);
    unlimited->Add(3, "x");
    EXPECT_EQ(FileNames(folder).size(), 4u);

    // Making the layer prunes at once, from four files to two, before anything is written through
    // it.
    auto limited = CacheExtensions::AddPruneOnWriteLayer(BaseCaches::FileSystem<int>(folder), 2);
    EXPECT_EQ(FileNames(folder).size(), 2u);
    limited->Prune(1);  // The call's maximum, not its own.
    EXPECT_EQ(FileNames(folder).size(), 1u);
}

TEST_F(CachesTest, ShippedAssetsAreReadFromTheResources) {
    AddFile("resources/Icons/com_pellimore_orchard.png", PngBytes());
    // Turns a key such as a.b into the resource name a_b. The extension is left out, though the
    // file has one.
    const auto path = [](const std::string& app) {
        std::string name = app;
        std::ranges::replace(name, '.', '_');
        return name;
    };
    auto shipped = CacheExtensions::AddInMemoryAssetLayer(
        std::make_unique<ResourcesAssetReadCache<Texture, std::string>>("Icons", path));

    AssetRef<Texture> first, second;
    EXPECT_FALSE(shipped->TryGet("com.pellimore.unknown", first));
    ASSERT_TRUE(shipped->TryGet("com.pellimore.orchard", first));
    ASSERT_TRUE(shipped->TryGet("com.pellimore.orchard", second));
    EXPECT_EQ(first, second);
}

}  // namespace
