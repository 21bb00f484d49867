#pragma once

#include <list>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/assets/ContentFiles.h"
#include "engine/content/Catalogue.h"
#include "engine/content/ContentSettings.h"
#include "engine/content/ZipPack.h"

/// A pack of some catalogue, whether it is on the device or not.
struct Pack {
    PackInfo info;
    std::string url;             ///< Empty when there is nowhere to fetch it from.
    std::filesystem::path file;  ///< Where it is, or where it will be once downloaded.
    bool isOnDevice = false;
    bool isDownload = false;
    std::optional<ZipPack> archive;  ///< Opened by the first read.
};

/// Every pack that the catalogues list. As a source of files it offers those that are on the device.
class PackStore final : public IFileSource {
public:
    /// A catalogue that cannot be read is logged and left out. `downloadFolder` is the store's alone: whatever is in it
    /// that no catalogue lists is deleted.
    PackStore(const ContentSettings& settings, std::filesystem::path downloadFolder);

    bool Contains(const std::string& path) const override;
    /// A downloaded pack that turns out to be damaged is deleted, so that it can be fetched again.
    std::string Read(const std::string& path) const override;
    std::vector<std::string> Paths() const override;

    /// Null when no catalogue lists the file.
    Pack* PackOf(const std::string& path) const;
    std::set<Pack*> SharedPacks();

private:
    void AddFolder(const std::filesystem::path& folder, const std::string& remoteUrl);
    void ExpectAsDownload(Pack& pack) const;
    void DeleteStaleDownloads() const;

    std::filesystem::path downloadFolder;
    std::list<Pack> packs;
    std::unordered_map<std::string, Pack*> packByPath;
};
