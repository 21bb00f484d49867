// The creator's saved map, as found in the preferences.
#include "creator/persistence/SerializedMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<SerializedMap> map =
        SerializedMap::Read(std::string(reinterpret_cast<const char*>(data), size));
    if (!map) return 0;
    // What was read must write out again, and read back as the same.
    const std::string written = SerializedMap::Write(map->trackSegments, map->props);
    const std::optional<SerializedMap> again = SerializedMap::Read(written);
    if (!again || again->trackSegments.size() != map->trackSegments.size() || again->props.size() != map->props.size())
        __builtin_trap();
    return 0;
}
