#pragma once

#include <filesystem>

#include "bake/frame/Cache.h"
#include "bake/frame/Sources.h"

namespace Bake {

/// Sorts the outputs into ZIP packs as settings/_packs.yaml says, and writes those that changed, and catalogue.json,
/// into `folder`.
void WritePacks(const Outputs& outputs, const Sources& sources, const Cache& cache,
                const std::filesystem::path& folder);

}  // namespace Bake
