/*
 * Fetches remote values through `CloudServicesBridge` and reads them by key and type. The routine
 * waits for the bridge, sets defaults, listens and then fetches; the bridge's event finally turns
 * `remoteDataFetched` true. The installer puts the service on an object that outlives scene loads.
 */
#include "services/cloud/RemoteConfigurationService.h"

#include "engine/platform/Platform.h"

IRemoteConfigurationService::Data CloudRemoteConfigurationService::GetData(const std::string& key,
                                                                           DataType type) const {
    const RemoteValue value = Platform::Services().cloud->GetValue(key);
    // The type asked for decides which alternative of `Data` is filled; a value outside the enum
    // falls through to the empty one.
    switch (type) {
        case DataType::String: return value.text;
        case DataType::Bool: return value.AsBool();
        case DataType::Int: return value.AsInteger();
        case DataType::Float: return value.AsReal();
    }
    return {};
}

TimedRoutine CloudRemoteConfigurationService::Fetch() {
    // Measured on `RealNow`. If the bridge is still not initialised after 10 seconds, the routine
    // stops waiting and carries on regardless.
    constexpr float PatienceSeconds = 10;
    const float start = Time::RealNow();
    while (!service->IsInitialized && Time::RealNow() - start < PatienceSeconds) co_await NextFrame();

    service->InitializeRemoteConfigDefaultWithValues(GetDefaultData());
    // Added before the fetch, so that its outcome cannot be missed.
    service->OnRemoteConfigData.AddListener({this, &CloudRemoteConfigurationService::Cloud_OnRemoteConfigData});
    co_await NextFrame();
    service->FetchRemoteData();
}

void CloudRemoteConfigurationService::Cloud_OnRemoteConfigData(bool succeeded, std::string error) {
    // A failure leaves `remoteDataFetched` as it was, so watchers see no change.
    if (!succeeded) return Log::Error("CloudRemoteConfigurationService: {}", error);
    Log::Info("CloudRemoteConfigurationService: the remote values are in force");
    remoteDataFetched.Set(true);
}

void RemoteConfigurationServiceInstaller::InstallBindings(Container& container) {
    SceneObject& object = SceneObject::Create("RemoteConfigurations");
    container.Bind<IRemoteConfigurationService>(object.AddComponent<CloudRemoteConfigurationService>());
    object.KeepAcrossLoads();
}
