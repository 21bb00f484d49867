// The catalogue of a folder of packs.
#include "engine/content/Catalogue.h"

#include <algorithm>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Catalogue catalogue;
    try {
        catalogue = Catalogue::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;  // The folder is passed over, and logged.
    }
    // A pack that is taken must not lead out of its folder.
    for (const PackInfo& pack : catalogue.packs) {
        const std::filesystem::path path(pack.FileName());
        if (path.has_parent_path() || std::ranges::count(path, "..") != 0) __builtin_trap();
    }
    return 0;
}
