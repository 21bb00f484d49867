/*
 * Serves one loaded store in two ways: as named properties of the build and as a read-only set of
 * entries. The store is filled in `OnInitialize`, and nothing here changes it later.
 */
#pragma once

#include "core/Singleton.h"
#include "services/configuration/IConfigurationService.h"
#include "services/platform/DataStore.h"

namespace Pellimore::Configuration::Local {

/// Reads the configuration once, and offers the console's "about".
class ConfigurationService : public Singleton<ConfigurationService>,
                             public IConfigurationService,
                             public IReadOnlyDataStore {
public:
    std::string BundleId() const override { return store.Get("App.BundleId"); }
    std::string AppStore() const override { return store.Get("App.AppStore"); }
    // Comes from the configuration file, whereas the "about" summary prints `AppInfo::Version`
    // under its engine heading; the two are separate sources.
    std::string Version() const override { return store.Get("App.Version"); }
    std::string BuildNumber() const override { return store.Get("App.BuildNumber"); }
    std::string DeploymentTarget() const override;

    // Hands out a reference, not a copy, so it must not outlive this service.
    const std::map<std::string, std::string>& Items() const override { return store.Items(); }
    bool TryGetValue(const std::string& key, std::string& value) const override {
        return store.TryGetValue(key, value);
    }

private:
    void OnInitialize() override;
    void PrettyPrintAbout(const std::vector<std::string>& arguments);

    // Empty until `OnInitialize`, and still empty after it if the file does not exist.
    DataStore store;
};

}  // namespace Pellimore::Configuration::Local

using Pellimore::Configuration::Local::ConfigurationService;
