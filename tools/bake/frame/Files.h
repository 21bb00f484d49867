#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Bake {

std::optional<std::string> TryReadFile(const std::filesystem::path& path);
/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way. Another process sees the old file or the new one, never part of one.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// Leaves the file and its date alone when it holds these bytes already.
void UpdateFile(const std::filesystem::path& path, std::string_view bytes);

/// SHA-256, in lower-case hexadecimal.
std::string Digest(std::string_view bytes);

/// "models/tree" for "models/tree.yaml".
std::string WithoutExtension(const std::string& path);

/// A new, empty folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace Bake
