#pragma once

#include "engine/platform/AppInfo.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"

/// What a run is told about its surroundings. The defaults make a sandbox that repeats exactly and leaves nothing
/// behind.
struct PlatformSettings {
    /// For real play: the user's data folder, the system's clock, network and browser.
    static PlatformSettings ForThisComputer() {
        return {.dataFolder = Device::UserDataFolder(),
                .device = DeviceFacts::OfThisComputer(),
                .simulatedStart = std::nullopt,
                .addressOpener = "xdg-open"};
    }

    std::filesystem::path dataFolder;  ///< Empty: a temporary one.
    DeviceFacts device;
    std::optional<Instant> simulatedStart = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1);
    std::string addressOpener;  ///< A program's name. Empty: addresses are only noted.
    std::string launchAddress;  ///< The app link that started the game, if one did.
    bool isDevelopmentBuild = AppInfo::BuiltForDevelopment;
};
