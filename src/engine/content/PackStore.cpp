/*
 * Turns catalogues into a list of packs and an index from content path to pack, then serves reads
 * from the packs that are present. The constructor fills both, folder by folder, and settles for
 * each pack whether its file lies beside the catalogue or in the download folder. Later calls look
 * a path up in the index and go by the pack's `isOnDevice`.
 */
#include "engine/content/PackStore.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace {

std::string JoinUrl(const std::string& base, const std::string& name) {
    // An empty base has to stay empty, because a bare file name would look like a place to fetch
    // from.
    if (base.empty()) return "";
    return base.ends_with('/') ? base + name : base + '/' + name;
}

void DeleteDownload(Pack& pack) {
    std::error_code ignored;
    // Closed before the removal, since some platforms refuse to delete a file that is still open.
    pack.archive.reset();
    fs::remove(pack.file, ignored);
    pack.isOnDevice = false;
}

}  // namespace

PackStore::PackStore(const ContentSettings& settings, fs::path downloadFolder)
    : downloadFolder(std::move(downloadFolder)) {
    for (const fs::path& folder : settings.folders) {
        try {
            AddFolder(folder, settings.remoteUrl);
        } catch (const std::exception& failure) {
            Log::Error("The content in {} cannot be used: {}", folder.string(), failure.what());
        }
    }
    // With no packs at all, every earlier download would count as stale and be deleted.
    if (!packs.empty()) DeleteStaleDownloads();
}

bool PackStore::Contains(const std::string& path) const {
    const Pack* pack = PackOf(path);
    return pack && pack->isOnDevice;
}

std::string PackStore::Read(const std::string& path) const {
    if (!Contains(path)) throw DataError("{} is not on the device", path);
    Pack& pack = *PackOf(path);
    try {
        if (!pack.archive) pack.archive.emplace(pack.file);
        return pack.archive->Read(path);
    } catch (const DataError&) {
        // Only a download can be fetched again, so a pack that lies beside its catalogue is kept
        // even when a read fails.
        if (pack.isDownload) DeleteDownload(pack);
        throw;
    }
}

std::vector<std::string> PackStore::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, pack] : packByPath) {
        if (pack->isOnDevice) paths.push_back(path);
    }
    return paths;
}

Pack* PackStore::PackOf(const std::string& path) const {
    const auto found = packByPath.find(path);
    return found == packByPath.end() ? nullptr : found->second;
}

std::set<Pack*> PackStore::SharedPacks() {
    std::set<Pack*> shared;
    for (Pack& pack : packs) {
        if (pack.info.isShared) shared.insert(&pack);
    }
    return shared;
}

void PackStore::AddFolder(const fs::path& folder, const std::string& remoteUrl) {
    const std::optional<std::string> text = Files::Read(folder / "catalogue.json");
    if (!text) throw DataError("it has no catalogue.json");
    const Catalogue catalogue = Catalogue::Parse(*text);
    for (const PackInfo& info : catalogue.packs) {
        const std::string url = JoinUrl(remoteUrl.empty() ? catalogue.baseUrl : remoteUrl, info.FileName());
        // The index stores this address, which holds because a `std::list` never moves its
        // elements.
        Pack& pack = packs.emplace_back(Pack{info, url, folder / info.FileName()});
        // When the settings name a remote URL, only shared packs are taken from beside the
        // catalogue; the others are expected as downloads even if a file is there.
        pack.isOnDevice = (info.isShared || remoteUrl.empty()) && fs::exists(pack.file);
        if (!pack.isOnDevice) ExpectAsDownload(pack);
        // A path listed twice belongs to the pack added last.
        for (const std::string& path : info.files) packByPath[path] = &pack;
    }
}

// The digest is part of the name, so another version of the pack is never taken for this one.
void PackStore::ExpectAsDownload(Pack& pack) const {
    std::error_code absent;
    pack.isDownload = true;
    pack.file = downloadFolder / fmt::format("{}-{}.zip", pack.info.name, pack.info.sha256);
    // A missing file yields the largest possible size rather than an exception, so it does not
    // match. Only the size is compared here, not the digest.
    pack.isOnDevice = fs::file_size(pack.file, absent) == pack.info.size;
}

void PackStore::DeleteStaleDownloads() const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(downloadFolder, ignored)) {
        // Both paths start with `downloadFolder`, so they compare equal without being normalised.
        if (std::ranges::count(packs, entry.path(), &Pack::file) == 0) fs::remove(entry, ignored);
    }
}
