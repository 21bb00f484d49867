#pragma once

#include <filesystem>

#include "bake/frame/Cache.h"

namespace Bake {

/// Puts the outputs into `folder` as plain files, to be looked at and listened to, and removes those that it put there
/// earlier and that are no longer made.
void WriteLooseFiles(const Outputs& outputs, const Cache& cache, const std::filesystem::path& folder);

}  // namespace Bake
