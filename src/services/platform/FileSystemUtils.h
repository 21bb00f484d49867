#pragma once

#include <cstdint>

namespace FileSystemUtils {

/// In the data folder. The largest number when the system cannot say.
std::uint64_t GetFreeDiskSpaceBytes();
inline bool CanOpenSettings() { return false; }
inline void OpenSettings() {}

}  // namespace FileSystemUtils
