#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Bake {

/// Writes `files` (bytes by path) as a ZIP archive. The same files always give the same archive.
void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& files);

}  // namespace Bake
