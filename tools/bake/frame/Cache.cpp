/*
 * Keeps baked bytes and the records of earlier runs on disk. Store files bytes under their digest,
 * and Remember files a record under its key and the digest of its own text. Recall returns the
 * records that may still serve, and Job then checks their dependencies. Since names are digests,
 * damage shows on reading.
 */
#include "bake/frame/Cache.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/frame/Files.h"

namespace Bake {
namespace fs = std::filesystem;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Dependency, type, name, digest)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, dependencies, outputs)

fs::path Cache::UsualFolder() {
    const char* caches = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset.
    if (caches && *caches) return fs::path(caches) / "cindergrove/bake";
    return (home ? fs::path(home) : fs::current_path()) / ".cache/cindergrove/bake";
}

std::string Cache::Store(std::string_view bytes) const {
    std::string digest = Digest(bytes);
    // Compares the bytes, not just the name, so a damaged file is replaced here.
    UpdateFile(folder / "files" / digest, bytes);
    return digest;
}

std::string Cache::Load(const std::string& digest) const {
    const fs::path path = folder / "files" / digest;
    std::string bytes = ReadFile(path);
    if (Digest(bytes) == digest) return bytes;
    fs::remove(path);
    throw std::runtime_error(path.string() + " was damaged and has been removed: bake again");
}

void Cache::Remember(const std::string& key, const Record& record) const {
    const std::string text = nlohmann::json(record).dump();
    // Records of one key lie side by side, so going back to an earlier state of the dependencies
    // finds its record again.
    WriteFile(folder / "records" / key / Digest(text), text);
}

std::vector<Record> Cache::Recall(const std::string& key) const {
    std::vector<Record> records;
    std::error_code noneYet;
    // With the error code, a key without a folder gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "records" / key, noneYet)) {
        const std::string text = TryReadFile(entry).value_or("");
        if (Digest(text) != entry.path().filename()) continue;  // Damaged, or still being written.
        auto record = nlohmann::json::parse(text).get<Record>();
        const auto isHeld = [this](const auto& output) { return Holds(output.second); };
        // A record whose output file is gone would only make Load fail later, so it is dropped and
        // the job runs again.
        if (std::ranges::all_of(record.outputs, isHeld)) records.push_back(std::move(record));
    }
    return records;
}

bool Cache::Holds(const std::string& digest) const { return fs::exists(folder / "files" / digest); }

}  // namespace Bake
