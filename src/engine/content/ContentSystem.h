#pragma once

#include <map>
#include <set>

#include "engine/content/ContentReference.h"
#include "engine/content/ContentSettings.h"

struct Pack;
class PackDownload;
class PackStore;

/// Mounts the packs, downloads those that are missing, and carries out the loads that references ask for.
class ContentSystem : public Global<ContentSystem> {
public:
    explicit ContentSystem(const ContentSettings& settings);
    ~ContentSystem();

    /// Whether anything has this name, on the device or not.
    bool Has(const std::string& name) const;
    bool HasScene(const std::string& name) const;

    /// The bytes still to be fetched before all of these can be loaded. Fails for a name that nothing has.
    ContentResult<std::uint64_t> DownloadSize(const std::vector<ContentReference>& references);
    /// Requests that need the same pack share its transfer. A failure is the caller's to report.
    ContentOperation Download(const std::vector<ContentReference>& references);
    /// Downloads take real time, so a run on a simulated clock should slow down while this is true.
    bool IsDownloading() const { return !downloads.empty(); }

    /// Once a frame, after the `OnStarted` calls. Operations that were started during it wait for the next.
    void Update();
    /// Drops whatever is under way, without a word to its listeners.
    void Clear();

private:
    friend class ContentReference;

    /// Waits for its downloads, then calls `work`, which may throw.
    struct Task {
        std::shared_ptr<Detail::OperationState> state;
        std::vector<std::shared_ptr<PackDownload>> downloads;
        std::function<void()> work;
        bool logsFailure = false;
    };

    ContentResult<AssetRef<Asset>> LoadAsset(const std::string& name, AssetLibrary::Loader loader);
    ContentOperation LoadScene(const std::string& name, LoadSceneMode mode);

    bool Lists(const std::string& path) const;
    std::set<Pack*> MissingPacks(const std::vector<ContentReference>& references) const;
    std::vector<std::shared_ptr<PackDownload>> StartDownloads(const std::vector<ContentReference>& references);
    void RequireAll(const std::vector<ContentReference>& references) const;
    static void Advance(const Task& task);

    std::shared_ptr<PackStore> store;
    std::map<Pack*, std::shared_ptr<PackDownload>> downloads;
    std::vector<Task> tasks;
    ContentOperation sceneLoad;  ///< The latest.
};
