/*
 * Queues downloads and loads as tasks and carries them out once a frame. A request adds a task
 * with a shared state, the transfers it waits for and the work to do after them, and returns an
 * operation that watches the same state. Update moves the transfers on first, then the tasks. A
 * task whose transfers have all ended runs its work, records any failure and calls its listeners.
 */
#include "engine/content/ContentSystem.h"

#include "engine/content/PackDownload.h"
#include "engine/platform/Device.h"
#include "engine/scene/loading/SceneLoader.h"

namespace {

std::string ScenePath(const std::string& name) { return "scenes/" + name + ".json"; }

/// A reference does not say what kind of thing it names: these are the files that it could mean.
std::vector<std::string> PossiblePaths(const std::string& name) {
    // The bare name stands last, so a file can also be referred to by its path.
    return {ScenePath(name),
            "templates/" + name + ".json",
            "data/" + name + ".json",
            "pictures/" + name + ".png",
            "models/" + name + ".glb",
            "sound/" + name + ".ogg",
            name};
}

float ProgressOf(const std::vector<std::shared_ptr<PackDownload>>& downloads) {
    double received = 0;
    double size = 0;
    for (const auto& download : downloads) {
        received += static_cast<double>(download->ReceivedBytes());
        size += static_cast<double>(download->Size());
    }
    // Weighted by bytes: one pack complete at 1 MB and another not begun at 3 MB give 0.25. With
    // nothing to download the size is 0, and the division must be avoided.
    return size > 0 ? Clamp01(static_cast<float>(received / size)) : 0;
}

}  // namespace

ContentSystem::ContentSystem(const ContentSettings& settings)
    : store(std::make_shared<PackStore>(settings, Device::DataFolder() / "packs")) {
    ContentFiles::Get().MountBeneath(store);
}

ContentSystem::~ContentSystem() { Clear(); }

bool ContentSystem::Has(const std::string& name) const {
    return std::ranges::any_of(PossiblePaths(name), [this](const std::string& path) { return Lists(path); });
}

bool ContentSystem::HasScene(const std::string& name) const { return Lists(ScenePath(name)); }

ContentResult<std::uint64_t> ContentSystem::DownloadSize(const std::vector<ContentReference>& references) {
    const auto state = std::make_shared<Detail::OperationStateWith<std::uint64_t>>();
    // Measured in the next Update, not at the call. Unknown names throw before anything is added
    // up.
    const auto measure = [=, this] {
        RequireAll(references);
        // A pack in mid-transfer counts in full, since it is missing until it has been installed.
        for (const Pack* pack : MissingPacks(references)) state->result += pack->info.size;
    };
    tasks.push_back({.state = state, .work = measure});
    return ContentResult(state);
}

ContentOperation ContentSystem::Download(const std::vector<ContentReference>& references) {
    const auto state = std::make_shared<Detail::OperationState>();
    // Transfers start at once, but names are checked only after they end. So an unknown name does
    // not keep the other packs from being fetched, though the operation then fails.
    tasks.push_back({state, StartDownloads(references), [=, this] { RequireAll(references); }});
    return ContentOperation(state);
}

ContentResult<AssetRef<Asset>> ContentSystem::LoadAsset(const std::string& name, AssetLibrary::Loader loader) {
    const auto state = std::make_shared<Detail::OperationStateWith<AssetRef<Asset>>>();
    const auto load = [=] { state->result = loader(name); };
    // The final `true` has a failure logged. The loader runs only once the packs that the name
    // needs are on the device.
    tasks.push_back({state, StartDownloads({ContentReference(name)}), load, true});
    return ContentResult(state);
}

// The operation ends as the swap is requested, in the old scene's last frame. So the new scene can ask for another
// from its very first hook.
ContentOperation ContentSystem::LoadScene(const std::string& name, LoadSceneMode mode) {
    // The operation is done before the swap takes place, so a pending swap has to be tested as
    // well.
    if (!sceneLoad.IsDone() || SceneLoader::Get().IsSwapPending()) return sceneLoad;
    const auto state = std::make_shared<Detail::OperationState>();
    const auto load = [=] {
        const AssetRef<SceneAsset> scene = RequireAsset<SceneAsset>(name);
        if (mode == LoadSceneMode::Additive) return SceneLoader::AddObjectsOf(*scene);
        // Throwing here makes Advance mark the operation as failed.
        if (!SceneLoader::Get().Request(scene)) throw DataError("another scene came before '{}'", name);
    };
    tasks.push_back({state, StartDownloads({ContentReference(name)}), load, true});
    return sceneLoad = ContentOperation(state);
}

void ContentSystem::Update() {
    for (const auto& [pack, download] : downloads) download->Update();
    // Tasks hold their own pointers to these downloads, so they can still read the errors after
    // this.
    std::erase_if(downloads, [](const auto& entry) { return entry.second->IsDone(); });

    // By index and by copy, since listeners add tasks.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) Advance(Task(tasks[i]));
    // Erased only after the loop, so that its indices stay true.
    std::erase_if(tasks, [](const Task& task) { return task.state->isDone; });
}

void ContentSystem::Clear() {
    // Callers may still hold operations that share these states, so the listeners are removed
    // explicitly. Such an operation never becomes done.
    for (const Task& task : std::exchange(tasks, {})) task.state->completed.RemoveAllListeners();
    downloads.clear();
}

bool ContentSystem::Lists(const std::string& path) const {
    // The store also knows the files of packs that are yet to be downloaded.
    return store->PackOf(path) || ContentFiles::Get().Contains(path);
}

std::set<Pack*> ContentSystem::MissingPacks(const std::vector<ContentReference>& references) const {
    // Shared packs are always included, so any request also fetches those of them that are
    // missing.
    std::set<Pack*> packs = store->SharedPacks();
    for (const ContentReference& reference : references) {
        // Paths that no pack lists give null, which is erased below; the set merges packs that
        // several paths lead to.
        for (const std::string& path : PossiblePaths(reference.Name())) packs.insert(store->PackOf(path));
    }
    std::erase_if(packs, [](const Pack* pack) { return !pack || pack->isOnDevice; });
    return packs;
}

std::vector<std::shared_ptr<PackDownload>> ContentSystem::StartDownloads(
    const std::vector<ContentReference>& references) {
    std::vector<std::shared_ptr<PackDownload>> needed;
    for (Pack* pack : MissingPacks(references)) {
        std::shared_ptr<PackDownload>& download = downloads[pack];
        // A new key starts with a null pointer. A download that is done although its pack is still
        // missing has failed, so it is tried afresh; one under way is joined.
        if (!download || download->IsDone()) download = std::make_shared<PackDownload>(*pack);
        needed.push_back(download);
    }
    return needed;
}

void ContentSystem::RequireAll(const std::vector<ContentReference>& references) const {
    for (const ContentReference& reference : references) {
        if (!Has(reference.Name())) throw DataError("there is no content called '{}'", reference);
    }
}

void ContentSystem::Advance(const Task& task) {
    task.state->progress = ProgressOf(task.downloads);
    // True for a task without downloads, whose work therefore runs in its first Update.
    if (!std::ranges::all_of(task.downloads, &PackDownload::IsDone)) return;
    try {
        for (const auto& download : task.downloads) {
            // The first failed download stands for all, and the work is not attempted.
            if (!download->Error().empty()) throw std::runtime_error(download->Error());
        }
        task.work();
    } catch (const std::exception& failure) {
        task.state->error = failure.what();
        if (task.logsFailure) Log::Exception(failure);
    }
    // Outside the `try`, so an exception from a listener is not recorded as a failure of the work.
    task.state->Finish();
}
