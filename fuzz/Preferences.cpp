// The preferences file, which also holds the creator's map.
#include "engine/platform/Preferences.h"

#include "engine/platform/Files.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
    if (!Files::WriteAtomically(file, {reinterpret_cast<const char*>(data), size})) __builtin_trap();
    {
        Preferences preferences(file);
        Preferences::GetInt("a");
        Preferences::GetFloat("a");
        Preferences::GetString("a");
        Preferences::SetString("written", "by the fuzzer");
    }
    // A damaged file is set aside; a whole one is written back with the new value.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path() != file) fs::remove(entry.path(), ignored);
    }
    Preferences again(file);
    if (Preferences::GetString("written") != "by the fuzzer") __builtin_trap();
    return 0;
}
