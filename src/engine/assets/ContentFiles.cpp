/*
 * Answers requests for content by path across the mounted sources. Reading text and reading JSON
 * both go through FindSource, which picks the one source that answers, while List merges the paths
 * of all of them.
 */
#include "engine/assets/ContentFiles.h"

#include <set>

std::vector<std::string> MemoryFiles::Paths() const {
    std::vector<std::string> paths;
    for (const auto& file : files) paths.push_back(file.first);
    return paths;
}

const IFileSource* ContentFiles::FindSource(const std::string& path) const {
    // Walks from the back, because Mount appends to the list and MountBeneath inserts at its
    // front.
    for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
        if ((*source)->Contains(path)) return source->get();
    }
    return nullptr;
}

std::string ContentFiles::Read(const std::string& path) const {
    const IFileSource* source = FindSource(path);
    if (!source) throw DataError("{} is missing", path);
    return source->Read(path);
}

Value ContentFiles::ReadJson(const std::string& path) const {
    const std::string text = Read(path);
    try {
        return Value::FromJson(text);
    } catch (const DataError& failure) {
        // The parser is given only the text, so the path is added to its message here.
        throw DataError("{}: {}", path, failure.what());
    }
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view extension) const {
    const std::string prefix = std::string(folder) + "/";
    // A set, so that a name found in two sources is listed once.
    std::set<std::string> names;
    for (const auto& source : sources) {
        for (const std::string& path : source->Paths()) {
            if (!path.starts_with(prefix) || !path.ends_with(extension)) continue;
            // For "scenes/MainMenu.json" this drops 7 characters in front and 5 behind. Subfolders
            // stay in the name: "scenes/a/b.json" gives "a/b".
            names.insert(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
        }
    }
    return {names.begin(), names.end()};
}
