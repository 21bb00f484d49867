/*
 * Loads the packaged configuration at initialisation and logs a summary of the app, its folders
 * and the loaded entries. The summary is a console command that is also run once at once, so the
 * log of a run shows its configuration.
 */
#include "services/configuration/ConfigurationService.h"

#include <fmt/ranges.h>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "services/configuration/ConfigurationSerializer.h"
#include "services/console/ConsoleView.h"
#include "services/platform/LocalTime.h"

std::string ConfigurationService::DeploymentTarget() const {
    const std::string target = store.Get("App.Deployment");
    // A missing entry and an empty one both end up as "staging".
    return target.empty() ? "staging" : target;
}

void ConfigurationService::OnInitialize() {
    // Loaded before "about" runs, because that command lists the entries; the command must also be
    // registered before it is executed.
    store = ConfigurationSerializer::LoadFromResources(ConfigurationSerializer::DefaultReadPath);
    ConsoleView::RegisterCommand("about", {this, &ConfigurationService::PrettyPrintAbout});
    ConsoleView::ExecuteCommand("about", {});
}

void ConfigurationService::PrettyPrintAbout(const std::vector<std::string>&) {
    std::vector<std::string> lines{
        fmt::format(" *** {} - {} *** ", AppInfo::ProductName, FormatLocalTime("%x %X", "mm/dd/yyyy HH:mm:ss tt")),
        " --- Engine Configuration --- ",
        fmt::format(" - BundleId: {}", AppInfo::Identifier),
        fmt::format(" - Version: {}", AppInfo::Version),
        fmt::format(" - PersistentDataPath: {}", Device::DataFolder().string()),
        fmt::format(" - StreamingAssetsPath: {}", (Device::ProgramFolder() / "content").string()),
        " --- App Configuration --- ",
    };
    // `Items` is a sorted map, so the entries come out in key order.
    for (const auto& [key, value] : Items()) lines.push_back(fmt::format("{}: {}", key, value));
    // Joined like the others, this last line ends the text with two line breaks.
    lines.emplace_back("\n");
    Log::Info("{}", fmt::join(lines, "\n"));
}
