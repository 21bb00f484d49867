/*
 * Turns relative paths into files under a folder, reads and writes those files whole, and trims
 * the folder by access time. Nothing is remembered between calls. Only Resolve checks where a path
 * leads, so a path made from a key goes through it before it reaches Read, Write or Remove, which
 * use what they are given.
 */
#include "core/caches/FileSystemFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace Pellimore::Caches::FileSystemFolder {
namespace {

struct FolderEntry {
    fs::path file;
    timespec lastAccess{};
};

// A file whose status cannot be read gets time zero, so it sorts as the oldest and is pruned
// first.
timespec LastAccess(const fs::path& file) {
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0) return {};
    return status.st_atim;
}

bool ReadEarlier(const FolderEntry& a, const FolderEntry& b) {
    if (a.lastAccess.tv_sec != b.lastAccess.tv_sec) return a.lastAccess.tv_sec < b.lastAccess.tv_sec;
    return a.lastAccess.tv_nsec < b.lastAccess.tv_nsec;
}

std::vector<FolderEntry> FilesIn(const fs::path& folder) {
    std::vector<FolderEntry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) entries.push_back({entry.path(), LastAccess(entry.path())});
    }
    // The listing's own order is arbitrary: name order stands in for it, so that equal times prune the same way.
    std::ranges::sort(entries, {}, &FolderEntry::file);
    return entries;
}

}  // namespace

std::optional<fs::path> Resolve(const fs::path& folder, const std::string& relativePath) {
    // Normalising first brings any climb to the front, where one test of the first part finds it:
    // "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b" and stays inside.
    const fs::path relative = fs::path(relativePath).lexically_normal();
    if (relative.empty() || relative.has_root_path() || relative == ".") return std::nullopt;
    if (*relative.begin() == "..") return std::nullopt;
    return folder / relative;
}

std::optional<Bytes> Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(stream), {});
}

void Write(const fs::path& file, const Bytes& bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (stream) stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream)
        throw fs::filesystem_error("Cannot write the cached file", file, std::make_error_code(std::errc::io_error));
}

void CreateFolder(const fs::path& folder) { fs::create_directories(folder); }

void Remove(const fs::path& file) { fs::remove(file); }

void Prune(const fs::path& folder, int maximum) {
    if (!fs::is_directory(folder)) return;
    std::vector<FolderEntry> entries = FilesIn(folder);
    // Signed, so a folder below its limit gives a negative excess instead of wrapping round. Five
    // files with a maximum of 3 give 2 to delete; a negative maximum counts as 0 and empties the
    // folder of files.
    const auto excess = static_cast<std::ptrdiff_t>(entries.size()) - std::max(maximum, 0);
    if (excess <= 0) return;
    std::ranges::stable_sort(entries, ReadEarlier);
    for (std::ptrdiff_t i = 0; i < excess; ++i) fs::remove(entries[static_cast<std::size_t>(i)].file);
}

}  // namespace Pellimore::Caches::FileSystemFolder
