// A pack, as found on the device or downloaded.
#include <string>
#include <vector>

#include <zip.h>

#include "engine/base/DataError.h"
#include "engine/content/ZipPack.h"
#include "engine/platform/Files.h"

namespace {

/// What the archive says it holds, as the catalogue would name it.
std::vector<std::string> EntryNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0) && i < 64; ++i) {
        if (const char* name = zip_get_name(archive, i, 0)) names.emplace_back(name);
    }
    zip_discard(archive);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "pack.zip";
    if (!Files::WriteAtomically(file, {reinterpret_cast<const char*>(data), size})) __builtin_trap();
    try {
        const ZipPack pack(file);
        for (const std::string& name : EntryNames(file)) {
            try {
                pack.Read(name);
            } catch (const DataError&) {  // NOLINT(bugprone-empty-catch): a damaged entry is reported as missing.
            }
        }
        pack.Read("not in the pack");
    } catch (const DataError&) {  // NOLINT(bugprone-empty-catch): so is the whole of a damaged pack.
    }
    return 0;
}
