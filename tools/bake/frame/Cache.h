#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Bake {

/// Baked paths, each with the digest of its bytes.
using Outputs = std::map<std::string, std::string>;

/// Something that a job asked for, and a digest of the answer.
struct Dependency {
    enum class Type { Source, Listing, Color, Baked, SystemFile };

    bool operator==(const Dependency&) const = default;

    Type type = Type::Source;
    std::string name;
    std::string digest;  ///< Empty when there was no such thing.
};

/// What one run of a job read, in order, and what it made.
struct Record {
    std::vector<Dependency> dependencies;
    Outputs outputs;
};

/// Earlier results, filed by digest. No file in it ever changes, so any number of bakes can share one at once, and it
/// can be deleted between bakes.
class Cache {
public:
    /// Under $XDG_CACHE_HOME or ~/.cache.
    static std::filesystem::path UsualFolder();

    explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Returns the digest by which to load the bytes.
    std::string Store(std::string_view bytes) const;
    std::string Load(const std::string& digest) const;

    void Remember(const std::string& key, const Record& record) const;
    /// Every record under `key` whose outputs are still here.
    std::vector<Record> Recall(const std::string& key) const;

private:
    bool Holds(const std::string& digest) const;

    std::filesystem::path folder;
};

}  // namespace Bake
