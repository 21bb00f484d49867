#include "bake/packs/Zip.h"

#include <algorithm>

#include <fmt/format.h>
#include <zip.h>

namespace Bake {
namespace {

/// 1 January 1980, the earliest that the format knows.
constexpr zip_uint16_t FixedDate = (1 << 5) | 1;
/// Of 9. Higher levels take several times as long over meshes and save little.
constexpr zip_uint32_t DeflateLevel = 2;

bool IsCompressed(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".ogg") || name.ends_with(".ogv");
}

/// `bytes` must live until the archive is closed.
bool Add(zip_t* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0 &&
           zip_set_file_compression(archive, index, IsCompressed(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, DeflateLevel) ==
               0;
}

}  // namespace

void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& files) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    const auto add = [archive](const auto& file) { return Add(archive, file.first, file.second); };
    if (std::ranges::all_of(files, add) && zip_close(archive) == 0) return;
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), reason));
}

}  // namespace Bake
