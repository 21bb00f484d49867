/*
 * Brings a folder in line with the outputs, using the digests in `.written.json` to write only
 * files that are new, changed or gone from the disk.
 */
#include "bake/packs/LooseFiles.h"

#include <nlohmann/json.hpp>

#include "bake/frame/Files.h"

namespace Bake {

void WriteLooseFiles(const Outputs& outputs, const Cache& cache, const std::filesystem::path& folder) {
    const std::filesystem::path index = folder / ".written.json";
    auto written = nlohmann::json::parse(TryReadFile(index).value_or("{}")).get<Outputs>();
    if (written != outputs) std::filesystem::remove(index);  // An interrupted run must not leave it behind, untrue.
    for (const auto& [path, digest] : written) {
        if (!outputs.contains(path)) std::filesystem::remove(folder / path);
    }
    for (const auto& [path, digest] : outputs) {
        // A new path gets an empty digest here, which differs from the real one.
        if (written[path] != digest || !exists(folder / path)) WriteFile(folder / path, cache.Load(digest));
    }
    // Comes last, once every file it lists is in place.
    UpdateFile(index, nlohmann::json(outputs).dump());
}

}  // namespace Bake
