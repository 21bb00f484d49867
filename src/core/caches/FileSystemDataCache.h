#pragma once

#include <filesystem>

#include "core/caches/FileSystemFolder.h"
#include "core/caches/KeyTransformations.h"

namespace Pellimore::Caches {

/// Bytes in files, one a key, under a folder; they outlive the run. File errors reach the caller. A key whose path is
/// absolute or leads out of the folder is never held: reading it misses, adding it throws, removing it does nothing.
template <class TKey>
class FileSystemDataCache final : public ICache<Bytes, Bytes, TKey> {
public:
    explicit FileSystemDataCache(std::filesystem::path basePath, KeyToPath<TKey> keyToPath = {})
        : basePath(std::move(basePath)), keyToPath(OrAsString(std::move(keyToPath))) {}

    bool TryGet(const TKey& key, Bytes& data) override {
        const auto file = FileOf(key);
        auto bytes = file ? FileSystemFolder::Read(*file) : std::nullopt;
        if (bytes) data = std::move(*bytes);
        return bytes.has_value();
    }

    /// The folder is made on this object's first write only: one deleted later makes the next write fail.
    void Add(const TKey& key, const Bytes& data) override {
        const auto file = FileOf(key);
        if (!file) throw std::invalid_argument("A cache key must name a file inside its folder: " + keyToPath(key));
        if (!directoryCreated) FileSystemFolder::CreateFolder(basePath);
        directoryCreated = true;
        FileSystemFolder::Write(*file, data);
    }

    void Remove(const TKey& key) override {
        if (const auto file = FileOf(key)) FileSystemFolder::Remove(*file);
    }

    void Prune(int maximumNumberOfElements) override { FileSystemFolder::Prune(basePath, maximumNumberOfElements); }

private:
    std::optional<std::filesystem::path> FileOf(const TKey& key) const {
        return FileSystemFolder::Resolve(basePath, keyToPath(key));
    }

    std::filesystem::path basePath;
    KeyToPath<TKey> keyToPath;
    bool directoryCreated = false;
};

}  // namespace Pellimore::Caches
