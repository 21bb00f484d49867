#pragma once

#include <string>

namespace Playtest {

/// Writes every object's path, world pose and described members as JSON, in hierarchy order.
void SaveDump(const std::string& path);

}  // namespace Playtest
