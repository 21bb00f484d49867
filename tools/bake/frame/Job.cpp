/*
 * Answers what a bake function asks, records every question, and uses that record to skip work
 * next time. The Find and Read methods go through Ask, which notes the digest of each answer, and
 * Write stores bytes and notes the output. Run first looks for an earlier record whose answers are
 * all unchanged, and calls the bake function only if there is none. Cached does the same for one
 * step, with an inner job whose record is merged into this one.
 */
#include "bake/frame/Job.h"

#include <algorithm>

#include "bake/frame/Baker.h"
#include "bake/frame/Files.h"

namespace Bake {
namespace {

/// The output under which a cached step keeps its result.
const std::string StepResult = "(result)";

// "Not there" and "there but empty" must differ: the first gives "", the second the digest of no
// bytes, which has 64 characters.
std::string DigestOf(const std::optional<std::string>& answer) { return answer ? Digest(*answer) : ""; }

}  // namespace

Job::Job(Baker& baker, std::string path, std::string codeDigest)
    : baker(baker), path(std::move(path)), codeDigest(std::move(codeDigest)) {}

// Without a '/', find gives npos, and adding 1 wraps to 0, so the whole path is kept.
std::string Job::Name() const { return WithoutExtension(path.substr(path.find('/') + 1)); }
std::string Job::OutputPath(std::string_view extension) const { return WithoutExtension(path).append(extension); }
void Job::Fail(const std::string& message, int line) const { throw Error({baker.sources.Locate(path), line}, message); }

std::string Job::ReadSource(const std::string& sourcePath) {
    std::optional<std::string> text = FindSource(sourcePath);
    if (!text) Fail(fmt::format("there is no {}", sourcePath));
    return *std::move(text);
}

std::optional<std::string> Job::FindSource(const std::string& sourcePath) {
    return Ask(Dependency::Type::Source, sourcePath);
}

std::vector<std::string> Job::ListSources(const std::string& prefix) {
    // Asked only to note the dependency; the joined text is dropped and the list fetched as
    // separate paths.
    Ask(Dependency::Type::Listing, prefix);
    return baker.sources.List(prefix);
}

Yaml Job::ReadYaml(const std::string& sourcePath) {
    // Looked up through the job, so each colour used is a dependency of its own, and a change to
    // another colour does not rebake this source.
    const auto palette = [this](const std::string& name) { return FindColor(name); };
    return Yaml::Parse(ReadSource(sourcePath), baker.sources.Locate(sourcePath), palette);
}

Yaml Job::FindYaml(const std::string& sourcePath) { return FindSource(sourcePath) ? ReadYaml(sourcePath) : Yaml(); }
std::optional<std::string> Job::FindColor(const std::string& name) { return Ask(Dependency::Type::Color, name); }

std::optional<std::string> Job::FindBaked(const std::string& bakedPath) {
    return Ask(Dependency::Type::Baked, bakedPath);
}

std::optional<std::string> Job::FindSystemFile(const std::string& absolutePath) {
    return Ask(Dependency::Type::SystemFile, absolutePath);
}

void Job::Write(const std::string& bakedPath, std::string_view bytes) {
    NoteOutput(bakedPath, baker.cache.Store(bytes));
}

std::string Job::Cached(const std::string& key, const std::function<std::string(Job&)>& step) {
    // A record of its own, so that the step depends only on what it reads itself and not on what
    // this job has read so far.
    Job inner(baker, path, codeDigest);
    const Record& made = inner.Run("step " + key, [&](Job& job) { job.Write(StepResult, step(job)); });
    // This job depends on whatever the step read, even if the step came from the cache. Without
    // this, a later change there would go unseen.
    for (const Dependency& dependency : made.dependencies) Note(dependency);
    for (const auto& [bakedPath, digest] : made.outputs) {
        // The step's result is for the caller alone; its other outputs become this job's, and
        // clash with them if a path repeats.
        if (bakedPath != StepResult) NoteOutput(bakedPath, digest);
    }
    return baker.cache.Load(made.outputs.at(StepResult));
}

const Record& Job::Run(const std::string& key, const std::function<void(Job&)>& bake) {
    // The path is part of the key, so equal steps in two sources do not share records. New code
    // for the kind changes the key, so old records are no longer found.
    const std::string fullKey = Digest(fmt::format("{}\n{}\n{}", codeDigest, path, key));
    for (Record& earlier : baker.cache.Recall(fullKey)) {
        if (StillHolds(earlier)) return record = std::move(earlier);
    }
    bake(*this);
    // Reached only if the bake did not throw, so a failure is never remembered and is tried again
    // next time.
    baker.cache.Remember(fullKey, record);
    return record;
}

// Asks in the order in which the job asked, and stops at the first difference: so nothing is baked here that the job
// itself would not ask for.
bool Job::StillHolds(const Record& earlier) const {
    return std::ranges::all_of(earlier.dependencies, [this](const Dependency& dependency) {
        // Compares digests without loading the bytes. It may bake the maker first, since its
        // output could have changed.
        if (dependency.type == Dependency::Type::Baked)
            return baker.DigestOfBaked(dependency.name, path) == dependency.digest;
        return DigestOf(baker.Answer(dependency.type, dependency.name, path)) == dependency.digest;
    });
}

std::optional<std::string> Job::Ask(Dependency::Type type, const std::string& name) {
    // Asked before Note takes the lock, as the answer may have to wait for another source's whole
    // bake.
    std::optional<std::string> answer = baker.Answer(type, name, path);
    Note({type, name, DigestOf(answer)});
    return answer;
}

void Job::Note(const Dependency& dependency) {
    const std::scoped_lock lock(mutex);
    // A repeated question is kept once, at its first place, because StillHolds relies on the
    // order.
    if (std::ranges::count(record.dependencies, dependency) == 0) record.dependencies.push_back(dependency);
}

void Job::NoteOutput(const std::string& bakedPath, const std::string& digest) {
    const std::scoped_lock lock(mutex);
    // A second output of the same path is an error even if the bytes are equal.
    if (!record.outputs.emplace(bakedPath, digest).second) Fail(fmt::format("makes {} twice", bakedPath));
}

}  // namespace Bake
