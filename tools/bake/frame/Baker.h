#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/frame/Cache.h"
#include "bake/frame/Kind.h"
#include "bake/frame/Sources.h"
#include "bake/frame/Yaml.h"

namespace Bake {

/// For each folder of the baker's code, a digest of what it compiled to.
using CodeDigests = std::map<std::string, std::string>;

struct BakeResult {
    Outputs outputs;
    std::set<std::string> errors;
    std::map<std::string, double> secondsBySource;  ///< Of those that were not in the cache.
};

/// One bake: a job for each source, side by side. Files whose name starts with '_' are only read by other sources.
class Baker {
public:
    /// A source goes to the first kind that fits it.
    Baker(const Sources& sources, const Cache& cache, std::vector<Kind> kinds, CodeDigests code = {});

    /// Bakes the sources whose path starts with `prefix`. One mistake does not stop the others.
    BakeResult Run(const std::string& prefix = "");

private:
    friend class Job;

    struct Task {
        enum class State { Waiting, Running, Done };

        const Kind* kind = nullptr;
        State state = State::Waiting;
        std::multiset<std::string> needs;  ///< The sources that it is waiting for.
        Outputs outputs;
        std::optional<Error> error;
        std::optional<double> seconds;
    };

    std::optional<std::string> Answer(Dependency::Type type, const std::string& name, const std::string& asker);
    /// Empty if nothing makes it.
    std::string DigestOfBaked(const std::string& bakedPath, const std::string& asker);
    const Outputs& OutputsOf(const std::string& path, const std::string& asker);
    bool WaitsFor(const std::string& path, const std::string& other) const;

    /// Does nothing if another thread got there first.
    void Take(const std::string& path);
    void Perform(const std::string& path, Task& task);
    std::string CodeDigestOf(const Kind& kind) const;
    BakeResult Collect(const std::vector<std::string>& paths) const;

    const Sources& sources;
    const Cache& cache;
    std::vector<Kind> kinds;
    CodeDigests code;
    Yaml palette;
    std::map<std::string, Task> tasks;  ///< By source path.
    std::mutex mutex;                   ///< Guards each task's `state` and `needs`.
    std::condition_variable taskDone;
};

}  // namespace Bake
