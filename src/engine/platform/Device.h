#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Global.h"
#include "engine/platform/Files.h"

enum class NetworkReachability { None, MobileData, LocalNetwork };

/// What the game can ask about the device. The defaults describe no real one, so that runs repeat.
struct DeviceFacts {
    static DeviceFacts OfThisComputer();

    std::string operatingSystem = "Linux";
    std::string model = "Computer";
    std::string name = "computer";
    std::string language = "en";  ///< ISO 639.
    std::string country = "US";   ///< ISO 3166; may be empty.
    /// Unset: asks the system each time.
    std::optional<NetworkReachability> reachability = NetworkReachability::LocalNetwork;
    /// In the data folder. Unset: asks the system each time.
    std::optional<std::uint64_t> freeBytes;
};

class Device : public Global<Device> {
public:
    /// Without a `dataFolder` the run gets a temporary one.
    explicit Device(DeviceFacts facts = {}, std::filesystem::path dataFolder = {});

    /// May be changed during a run.
    static DeviceFacts& Facts() { return Get().facts; }
    static NetworkReachability Reachability();
    /// Nothing when the system cannot say.
    static std::optional<std::uint64_t> FreeBytes();

    /// Where the game keeps what it writes.
    static const std::filesystem::path& DataFolder() { return Get().dataFolder; }
    /// The data folder of real play: under $XDG_DATA_HOME, or else ~/.local/share.
    static std::filesystem::path UserDataFolder();
    /// Where the executable and the read-only files beside it are.
    static std::filesystem::path ProgramFolder();

private:
    DeviceFacts facts;
    std::optional<TemporaryFolder> temporaryFolder;
    std::filesystem::path dataFolder;
};
