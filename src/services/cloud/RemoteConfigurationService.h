/*
 * Declares how the game reads remote values and learns that they have arrived, with a service that
 * gets both from `CloudServicesBridge`. Consumers watch `RemoteDataFetched` and then call
 * `GetData`. The service takes the bridge at creation and starts its fetch routine at the start,
 * so the routine has it to wait on.
 */
#pragma once

#include <variant>

#include "engine/events/ReactiveProperty.h"
#include "engine/scene/Installer.h"
#include "services/cloud/CloudServicesBridge.h"

namespace Services::RemoteConfiguration {

// Selects the alternative of `Data` that `GetData` returns: text, bool, a 64-bit integer for Int,
// and a double for Float.
enum class DataType { String, Bool, Int, Float };

class IRemoteConfigurationService {
public:
    using Data = std::variant<std::monostate, std::string, bool, std::int64_t, double>;

    virtual ~IRemoteConfigurationService() = default;
    /// Turns true once fresh values are in force.
    virtual const ReactiveProperty<bool>& RemoteDataFetched() const = 0;
    // Does not wait for a fetch; before `RemoteDataFetched` is true, it asks the client for
    // whatever it holds then.
    virtual Data GetData(const std::string& key, DataType type) const = 0;
};

/// Fetches once in a run.
class CloudRemoteConfigurationService : public SceneComponent, public IRemoteConfigurationService {
public:
    const ReactiveProperty<bool>& RemoteDataFetched() const override { return remoteDataFetched; }
    Data GetData(const std::string& key, DataType type) const override;

private:
    void OnCreated() override { service = CloudServicesBridge::Instance(); }
    void OnStarted() override { StartRoutine(Fetch()); }
    TimedRoutine Fetch();
    void Cloud_OnRemoteConfigData(bool succeeded, std::string error);
    /// The game reads no remote value yet.
    static ICloudClient::Values GetDefaultData() { return {}; }

    // Set to true by the success handler and not set back by this class.
    ReactiveProperty<bool> remoteDataFetched{false};
    Ref<CloudServicesBridge> service;
};

}  // namespace Services::RemoteConfiguration

using Services::RemoteConfiguration::CloudRemoteConfigurationService;
using Services::RemoteConfiguration::IRemoteConfigurationService;

class RemoteConfigurationServiceInstaller : public AssetInstaller {
    void InstallBindings(Container& container) override;
};
