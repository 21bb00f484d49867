#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Bake {

/// The source files, by their path inside a content folder ("models/tree.yaml").
class Sources {
public:
    /// The first folder is the one to bake. The others supply whatever it refers to and lacks.
    explicit Sources(const std::vector<std::filesystem::path>& folders);

    std::optional<std::string> Find(const std::string& path) const;
    /// Sorted.
    std::vector<std::string> List(const std::string& prefix = "") const;
    bool IsOwn(const std::string& path) const { return files.at(path).isOwn; }
    /// The path by which an editor opens the file, for messages.
    std::string Locate(const std::string& path) const;

private:
    struct File {
        std::filesystem::path location;
        bool isOwn = false;
    };

    std::map<std::string, File> files;
};

}  // namespace Bake
