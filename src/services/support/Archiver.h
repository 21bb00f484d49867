#pragma once

#include <filesystem>

namespace Pellimore::Support {

struct FileInfo {
    std::filesystem::path path;
};

struct DirectoryInfo {
    std::filesystem::path path;
};

/// Gzip of one file into a ".zip"-named file, a ZIP archive of a folder, and the extraction of ZIP archives. Misuse
/// throws `std::invalid_argument`; a path that does not exist, `std::filesystem::filesystem_error`.
namespace Archiver {

inline constexpr const char* Extension = ".zip";

/// A file that is already a ".zip" or is hidden is passed over. An existing destination is kept, and is an error,
/// unless `replaceExisting` is on.
void Compress(const std::filesystem::path& source, const std::filesystem::path& destination, bool replaceExisting);
void Compress(const DirectoryInfo* source, const FileInfo* destination, bool replaceExisting);
void Compress(const FileInfo* source, const FileInfo* destination, bool replaceExisting);

/// Refuses an entry that would land outside the destination.
void Decompress(const std::filesystem::path& source, const std::filesystem::path& destination);
void Decompress(const FileInfo* source, const DirectoryInfo* destination);

/// RFC 1952.
std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view bytes);

}  // namespace Archiver
}  // namespace Pellimore::Support

namespace Archiver = Pellimore::Support::Archiver;
