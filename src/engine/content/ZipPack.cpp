#include "engine/content/ZipPack.h"

#include <zip.h>

#include "engine/base/DataError.h"

namespace {

/// An entry that claims to be larger is damaged.
constexpr zip_uint64_t MaxEntryBytes = 256 << 20;

}  // namespace

ZipPack::ZipPack(const std::filesystem::path& file)
    : archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!archive) throw DataError("{} cannot be opened as a pack", file.string());
}

std::string ZipPack::Read(const std::string& path) const {
    zip_stat_t facts;
    if (zip_stat(archive.get(), path.c_str(), 0, &facts) != 0) throw DataError("{} is missing from its pack", path);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive.get(), facts.index, 0),
                                                                  zip_fclose);
    if (entry && facts.size <= MaxEntryBytes) {
        std::string bytes(facts.size, '\0');
        char beyond = 0;  // The checksum is only tested by a read that meets the end.
        const bool isWhole = zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
        if (isWhole && zip_fread(entry.get(), &beyond, 1) == 0) return bytes;
    }
    throw DataError("{} is damaged in its pack", path);
}
