/*
 * Runs a job for each source and lets jobs call for each other's outputs. The constructor makes
 * the tasks, Run takes them in parallel, and Collect merges what they made. A job's questions come
 * back through Answer; one for a baked path leads through DigestOfBaked and OutputsOf to Take,
 * which bakes the maker on the asking thread if nobody has begun it. A task goes from Waiting to
 * Running to Done once, and other threads may read its outputs and error only after Done.
 */
#include "bake/frame/Baker.h"

#include <algorithm>
#include <chrono>

#include <fmt/ranges.h>

#include "bake/frame/Files.h"
#include "bake/frame/Job.h"
#include "bake/frame/Parallel.h"

namespace Bake {
namespace {

const std::string PalettePath = "settings/palette.yaml";

const Kind* KindOf(const std::string& path, const std::vector<Kind>& kinds) {
    for (const Kind& kind : kinds) {
        const auto fits = [&](const std::string& ending) { return path.ends_with(ending); };
        if (path.starts_with(kind.folder) && std::ranges::any_of(kind.endings, fits)) return &kind;
    }
    return nullptr;
}

bool IsOnlyRead(const std::string& path) { return std::filesystem::path(path).filename().string().starts_with('_'); }

// The '#' is optional in the palette: both FF8A24 and #FF8A24 give "#FF8A24".
std::optional<std::string> HexOf(const Yaml& color) {
    if (!color) return std::nullopt;
    color.As<Color>();
    const auto hex = color.As<std::string>();
    return hex.starts_with('#') ? hex : '#' + hex;
}

}  // namespace

Baker::Baker(const Sources& sources, const Cache& cache, std::vector<Kind> kinds, CodeDigests code)
    : sources(sources), cache(cache), kinds(std::move(kinds)), code(std::move(code)) {
    palette = Yaml::Parse(sources.Find(PalettePath).value_or(""), sources.Locate(PalettePath));
    for (const std::string& path : sources.List()) {
        // Tasks point into the member `kinds`, not the parameter, which has been moved from.
        // Neither `kinds` nor the set of tasks may change after this, since threads look tasks up
        // without the lock.
        if (!IsOnlyRead(path)) tasks[path].kind = KindOf(path, this->kinds);
    }
}

BakeResult Baker::Run(const std::string& prefix) {
    std::vector<std::string> paths = sources.List(prefix);
    // Sources that are not the baker's own keep their tasks, so a job can still have them baked on
    // demand, but their outputs stay out of the result.
    std::erase_if(paths, [this](const std::string& path) { return !tasks.contains(path) || !sources.IsOwn(path); });
    ParallelFor(paths.size(), [&](size_t index) { Take(paths[index]); });
    return Collect(paths);
}

// Serves both a job's first question and the later check of a cached record, so the same state
// must give the same answer in both.
std::optional<std::string> Baker::Answer(Dependency::Type type, const std::string& name, const std::string& asker) {
    switch (type) {
        case Dependency::Type::Source: return sources.Find(name);
        // Joined into one text so that its digest changes when a matching file is added, removed
        // or renamed.
        case Dependency::Type::Listing: return fmt::to_string(fmt::join(sources.List(name), "\n"));
        case Dependency::Type::Color: return HexOf(palette[name]);
        case Dependency::Type::SystemFile: return TryReadFile(name);
        case Dependency::Type::Baked: break;
    }
    const std::string digest = DigestOfBaked(name, asker);
    return digest.empty() ? std::nullopt : std::optional(cache.Load(digest));
}

std::string Baker::DigestOfBaked(const std::string& bakedPath, const std::string& asker) {
    std::vector<std::string> makers;
    // For "models/tree.glb" both models/tree.yaml and models/t.yaml qualify, as the path begins
    // with each name less its extension; the longer one is tried first. The asker is left out,
    // since it would wait for itself.
    for (const auto& [path, task] : tasks) {
        if (path != asker && bakedPath.starts_with(std::string_view(path).substr(0, path.rfind('.'))))
            makers.push_back(path);
    }
    // A ready-made file first, then the closest name.
    std::ranges::sort(makers, std::greater{},
                      [&](const std::string& path) { return std::pair(path == bakedPath, path.size()); });
    for (const std::string& maker : makers) {
        const Outputs& outputs = OutputsOf(maker, asker);
        if (outputs.contains(bakedPath)) return outputs.at(bakedPath);
    }
    return "";
}

const Outputs& Baker::OutputsOf(const std::string& path, const std::string& asker) {
    std::unique_lock lock(mutex);
    // The check and the insertion below share one hold of the lock. Otherwise two sources that
    // need each other could both pass the check and then wait forever.
    if (WaitsFor(path, asker)) throw Error({sources.Locate(asker)}, fmt::format("this and {} need each other", path));
    const auto need = tasks.at(asker).needs.insert(path);
    // Take locks the same mutex, and a bake may last long, so the lock cannot be held across it.
    lock.unlock();
    Take(path);
    lock.lock();
    const Task& task = tasks.at(path);
    // Take returns at once if another thread is already baking the maker, so its end is awaited
    // here.
    taskDone.wait(lock, [&] { return task.state == Task::State::Done; });
    // Threads of one job may wait for the same maker at once, so this erases one entry by
    // iterator, not all that have the name.
    tasks.at(asker).needs.erase(need);
    // The asker fails with the maker's own message. Collect keeps messages in a set, so it is
    // reported once.
    if (task.error) throw *task.error;
    return task.outputs;
}

// Follows `needs` from task to task; call it with the mutex held. It comes to an end because
// OutputsOf never records a need that would close a circle.
bool Baker::WaitsFor(const std::string& path, const std::string& other) const {
    const auto leadsThere = [&](const std::string& need) { return need == other || WaitsFor(need, other); };
    return std::ranges::any_of(tasks.at(path).needs, leadsThere);
}

void Baker::Take(const std::string& path) {
    Task& task = tasks.at(path);
    std::unique_lock lock(mutex);
    if (task.state != Task::State::Waiting) return;
    task.state = Task::State::Running;
    lock.unlock();
    // Failures are stored rather than thrown: a task that never reached Done would leave its
    // askers waiting.
    try {
        Perform(path, task);
    } catch (const Error& error) {
        task.error = error;
    } catch (const std::exception& exception) {
        task.error = Error({sources.Locate(path)}, exception.what());
    }
    // Outputs and error are complete before Done is set under the lock, so whoever sees Done there
    // can read them afterwards without it.
    lock.lock();
    task.state = Task::State::Done;
    taskDone.notify_all();
}

void Baker::Perform(const std::string& path, Task& task) {
    if (!task.kind) throw std::runtime_error("nothing bakes such a file; start its name with '_' if others read it");
    // Job::Run calls this only when no cached record fits, so `seconds` stays empty for a cached
    // result, and also when the bake throws.
    const auto timedBake = [&task](Job& job) {
        const auto start = std::chrono::steady_clock::now();
        task.kind->bake(job);
        task.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    Job job(*this, path, CodeDigestOf(*task.kind));
    // The source's own digest is the key, so undoing an edit finds the earlier records again.
    task.outputs = job.Run(Digest(*sources.Find(path)), timedBake).outputs;
}

std::string Baker::CodeDigestOf(const Kind& kind) const {
    if (code.empty()) return "";
    std::string digests = code.at("frame") + code.at("math");
    for (const std::string& folder : kind.code) {
        // Perform calls this inside Take's try block, so a wrong folder name in a Kind shows up as
        // an error of each source of that kind that is baked.
        if (!code.contains(folder)) throw std::logic_error(fmt::format("the baker has no code in '{}'", folder));
        digests += code.at(folder);
    }
    return digests;
}

BakeResult Baker::Collect(const std::vector<std::string>& paths) const {
    BakeResult result;
    Outputs readyMade;
    for (const std::string& path : paths) {
        const Task& task = tasks.at(path);
        if (task.error) result.errors.insert(task.error->what());
        if (task.seconds) result.secondsBySource[path] = *task.seconds;
        for (const auto& output : task.outputs) {
            // Ready-made files are gathered apart, so a clash is an error only between two recipes
            // or between two ready-made files. A task with outputs has a kind, because Perform
            // throws without one.
            if ((task.kind->isReadyMade ? readyMade : result.outputs).insert(output).second) continue;
            result.errors.insert(fmt::format("{}: another source makes {} too", sources.Locate(path), output.first));
        }
    }
    // Assignment overwrites: if a recipe and a ready-made file both give models/tree.glb, the
    // ready-made digest stays.
    for (const auto& [bakedPath, digest] : readyMade) result.outputs[bakedPath] = digest;
    return result;
}

}  // namespace Bake
