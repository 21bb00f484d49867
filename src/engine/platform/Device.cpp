/*
 * Gathers facts about the computer from uname, sysfs and the environment, and answers questions
 * about the network, the free space and the folders. Reachability and FreeBytes use the value in
 * Facts() when it is set and turn to the system only when it is not. The constructor settles the
 * data folder, which FreeBytes later measures.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/platform/AppInfo.h"

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// As in "de_AT.UTF-8"; empty when the user has chosen none.
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string name = Environment(variable);
        // Cuts off the encoding and the modifier: "de_AT.UTF-8" becomes "de_AT". With neither
        // present, find_first_of gives npos and the whole name stays.
        name = name.substr(0, name.find_first_of(".@"));
        // The first variable with a name decides, so LC_ALL=C means no locale even when LANG holds
        // "de_AT".
        if (!name.empty()) return name == "C" || name == "POSIX" ? "" : name;
    }
    return "";
}

bool LeadsOutside(const ifaddrs& link) {
    // ifa_addr is null for an interface that has no address.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

NetworkReachability SystemReachability() {
    NetworkReachability best = NetworkReachability::None;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return best;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        if (!LeadsOutside(*link)) continue;
        const bool isModem = std::string_view(link->ifa_name).starts_with("ww");
        // Relies on the order of the enum, None < MobileData < LocalNetwork: with a modem and a
        // cable both running, the answer is LocalNetwork.
        best = std::max(best, isModem ? NetworkReachability::MobileData : NetworkReachability::LocalNetwork);
    }
    freeifaddrs(links);
    return best;
}

}  // namespace

DeviceFacts DeviceFacts::OfThisComputer() {
    // Unset in place of the default LocalNetwork, so that Reachability asks the system. The other
    // fields keep their defaults when their source below fails.
    DeviceFacts facts{.reachability = std::nullopt};
    if (utsname system{}; uname(&system) == 0) {
        facts.operatingSystem = fmt::format("{} {}", system.sysname, system.machine);
        facts.name = system.nodename;
    }
    std::ifstream product("/sys/class/dmi/id/product_name");
    if (std::string model; std::getline(product, model)) facts.model = model;
    if (const std::string locale = LocaleName(); !locale.empty()) {
        const std::size_t separator = locale.find('_');
        facts.language = locale.substr(0, separator);
        // "de_AT" gives "de" and "AT". A bare "de" clears the country, or else the default "US"
        // would be paired with it.
        facts.country = separator == std::string::npos ? "" : locale.substr(separator + 1);
    }
    return facts;
}

Device::Device(DeviceFacts facts, fs::path folder) : facts(std::move(facts)), dataFolder(std::move(folder)) {
    // The directory belongs to temporaryFolder, so it lasts as long as this object and is deleted
    // with it.
    if (dataFolder.empty()) dataFolder = temporaryFolder.emplace().Path();
    std::error_code ignored;  // The game is playable without it; whoever writes there reports the failure.
    fs::create_directories(dataFolder, ignored);
}

NetworkReachability Device::Reachability() {
    return Facts().reachability ? *Facts().reachability : SystemReachability();
}

std::optional<std::uint64_t> Device::FreeBytes() {
    if (Facts().freeBytes) return Facts().freeBytes;
    std::error_code error;
    const fs::space_info space = fs::space(DataFolder(), error);
    return error ? std::nullopt : std::optional(space.available);
}

fs::path Device::UserDataFolder() {
    const fs::path chosen = Environment("XDG_DATA_HOME");
    // The specification asks for an absolute path, so a relative XDG_DATA_HOME is treated like an
    // unset one.
    return (chosen.is_absolute() ? chosen : fs::path(Environment("HOME")) / ".local/share") / AppInfo::ShortName;
}

fs::path Device::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }
