#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. Any thread may call them.
namespace Files {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Makes the folder if need be. Whenever the process or the machine dies, the file is the old one or the new one.
[[nodiscard]] bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Files

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
