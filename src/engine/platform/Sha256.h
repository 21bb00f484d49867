#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// SHA-256 digests as 64 lower-case hexadecimal digits.
namespace Sha256 {

std::string Hex(std::string_view bytes);
/// Nothing when the file cannot be read.
std::optional<std::string> HexOfFile(const std::filesystem::path& path);

}  // namespace Sha256
