#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bake/frame/Cache.h"
#include "bake/frame/Yaml.h"

namespace Bake {

class Baker;

/// The baking of one source file. Whatever is read through it is recorded, found or not, and the source is baked
/// again only when one of the answers would differ. Paths are relative to the content folder. Safe to use from the
/// threads of a `ParallelFor`.
class Job {
public:
    Job(Baker& baker, std::string path, std::string codeDigest);

    /// "models/engines/brassick.yaml".
    const std::string& Path() const { return path; }
    /// "engines/brassick".
    std::string Name() const;
    /// With ".glb", "models/engines/brassick.glb".
    std::string OutputPath(std::string_view extension) const;
    [[noreturn]] void Fail(const std::string& message, int line = 0) const;

    std::string ReadSource() { return ReadSource(path); }
    std::string ReadSource(const std::string& sourcePath);
    std::optional<std::string> FindSource(const std::string& sourcePath);
    /// The paths that start with `prefix`, sorted.
    std::vector<std::string> ListSources(const std::string& prefix);

    /// With `$names` replaced from settings/palette.yaml.
    Yaml ReadYaml() { return ReadYaml(path); }
    Yaml ReadYaml(const std::string& sourcePath);
    /// A missing node if there is no such file.
    Yaml FindYaml(const std::string& sourcePath);
    /// "#FF8A24" for "tangerine".
    std::optional<std::string> FindColor(const std::string& name);

    /// Another source's output ("models/tree.glb"), which is baked first if need be. Only outputs whose path begins
    /// with their source's, less its extension, can be found.
    std::optional<std::string> FindBaked(const std::string& bakedPath);
    /// A file that a system package installs, by its absolute path.
    std::optional<std::string> FindSystemFile(const std::string& absolutePath);

    /// Adds an output, by its path inside a pack.
    void Write(const std::string& bakedPath, std::string_view bytes);

    /// Remembers a slow step by itself, so that an edit elsewhere in the source does not repeat it. `key` holds all
    /// that `step` takes from outside; the rest it reads and writes through the job it is given. Returns its result.
    std::string Cached(const std::string& key, const std::function<std::string(Job&)>& step);

private:
    friend class Baker;

    /// Calls `bake`, unless the cache knows what it would make.
    const Record& Run(const std::string& key, const std::function<void(Job&)>& bake);
    bool StillHolds(const Record& earlier) const;
    std::optional<std::string> Ask(Dependency::Type type, const std::string& name);
    void Note(const Dependency& dependency);
    void NoteOutput(const std::string& bakedPath, const std::string& digest);

    Baker& baker;
    std::string path;
    std::string codeDigest;
    std::mutex mutex;  ///< Guards `record`.
    Record record;
};

}  // namespace Bake
