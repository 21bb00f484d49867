#pragma once

#include <string>

#include "bake/frame/Yaml.h"

namespace Bake {

/// Compact JSON with the keys in their order. Unquoted scalars become booleans, numbers or null where they read so.
std::string ToJson(const Yaml& yaml);

}  // namespace Bake
