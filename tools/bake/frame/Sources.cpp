/*
 * Indexes the folders' files once, in the constructor, by their relative path. The lookups then
 * use that map, while contents are read from disk at each `Find`.
 */
#include "bake/frame/Sources.h"

#include "bake/frame/Files.h"

namespace Bake {
namespace fs = std::filesystem;

Sources::Sources(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            // `try_emplace` keeps an entry that exists, so earlier folders win: with `a.yaml` in
            // the first and the second folder, the first one's is found and counts as own.
            files.try_emplace(entry.path().lexically_relative(folder), File{entry.path(), folder == folders.front()});
        }
    }
}

std::optional<std::string> Sources::Find(const std::string& path) const {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return ReadFile(found->second.location);
}

std::vector<std::string> Sources::List(const std::string& prefix) const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : files) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

// An unknown path comes back unchanged, so that a message can still name it.
std::string Sources::Locate(const std::string& path) const {
    const auto found = files.find(path);
    return found == files.end() ? path : found->second.location.string();
}

}  // namespace Bake
