#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/caches/ICache.h"

/// The file work of `FileSystemDataCache`, which is the same whatever its keys.
namespace Pellimore::Caches::FileSystemFolder {

/// The file that a relative path names inside the folder; nothing for a path that is empty, absolute or climbs out.
std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder, const std::string& relativePath);

/// The whole file, or nothing when there is none.
std::optional<Bytes> Read(const std::filesystem::path& file);
/// Replaces the file. Throws `std::filesystem::filesystem_error` when it cannot, as when its folder is missing.
void Write(const std::filesystem::path& file, const Bytes& bytes);
/// Creates the folder and any missing parents. Throws when it cannot.
void CreateFolder(const std::filesystem::path& folder);
/// Does nothing when there is no such file, and throws when it cannot delete it.
void Remove(const std::filesystem::path& file);

/// Deletes the files directly in the folder, least recently read first, until at most `maximum` are left. Every file
/// counts, whoever wrote it; a missing folder is left alone.
void Prune(const std::filesystem::path& folder, int maximum);

}  // namespace Pellimore::Caches::FileSystemFolder
