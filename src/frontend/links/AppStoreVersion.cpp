/*
 * Reads from the remote configuration whether the version service is enabled and which version is
 * the oldest wanted, and keeps both in properties. OnRemoteConfigReady starts the reading.
 * NeedsUpdate hands the version held at that moment to the wrapper, which logs it and answers
 * true.
 */
#include "frontend/links/AppStoreVersion.h"

#include "core/ServiceContainer.h"
#include "engine/platform/AppInfo.h"
#include "services/cloud/RemoteConfigurationService.h"

namespace Pellimore::AppStore {

using Services::RemoteConfiguration::DataType;
using Services::RemoteConfiguration::IRemoteConfigurationService;
/// The remote configuration, as the game's cloud service gives it.
using IRemoteConfig = IRemoteConfigurationService;

void AppStoreVersion::OnRemoteConfigReady() {
    SetUp();
    remoteConfigReady = true;
}

void AppStoreVersion::SetUp() {
    isSetUp = remoteConfigReady;
    const Ref<IRemoteConfig> remote = ServiceContainer::GetService<IRemoteConfig>();
    const auto enabled = remote ? remote->GetData(_sKey_AppStoreVersionServiceEnabled, DataType::Bool)
                                : IRemoteConfigurationService::Data();
    // Only a bool that is false turns the service off; a value of another type counts as enabled.
    properties.isEnabled = !std::holds_alternative<bool>(enabled) || std::get<bool>(enabled);
    // When disabled, minVersion keeps whatever it held before.
    if (!properties.isEnabled) return;
    const auto minVersion = remote ? remote->GetData(_sKey_AppStoreVersionMinVersion, DataType::String)
                                   : IRemoteConfigurationService::Data();
    // Without a string from the configuration, the running app's own version becomes the minimum.
    properties.minVersion = std::holds_alternative<std::string>(minVersion) ? std::get<std::string>(minVersion)
                                                                            : std::string(AppInfo::Version);
}

bool AppStoreVersion::NeedsUpdate() { return AppStoreVersionWrapper::NeedsUpdate(properties.minVersion); }

void AppStoreVersionWrapper::init(const std::string&, const std::string&) {}

bool AppStoreVersionWrapper::NeedsUpdate(const std::string& version) {
    Log::Info("AppStoreVersionWrapper Info: Application Needs to update to Version : {}", version);
    return true;
}

}  // namespace Pellimore::AppStore
