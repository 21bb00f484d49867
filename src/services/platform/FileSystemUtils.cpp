/*
 * Turns the device's optional free-space reading into a plain number, logging an error when there
 * is none.
 */
#include "services/platform/FileSystemUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"

std::uint64_t FileSystemUtils::GetFreeDiskSpaceBytes() {
    if (const auto bytes = Device::FreeBytes()) return *bytes;
    Log::Error("GetFreeDiskSpaceBytes - Failed to init StatFs");
    return std::numeric_limits<std::uint64_t>::max();
}
