#pragma once

#include "engine/events/Event.h"
#include "engine/platform/services/ICloudClient.h"
#include "services/cloud/CloudSingleton.h"

/// The identifier that the analytics know this installation by.
namespace CloudIdentifier {

/// Empty before the first run has made one.
std::string Read();
void Store(const std::string& id);

}  // namespace CloudIdentifier

/// The game's one way to the analytics and remote-configuration client.
class CloudServicesBridge : public CloudSingleton<CloudServicesBridge> {
public:
    void LogEvent(const std::string& name, const ICloudClient::Parameters& parameters) const;
    void TrackScreenviews(const std::string& screenName, const std::string& screenClass) const;

    void InitializeRemoteConfigDefaultWithValues(ICloudClient::Values defaults);
    void FetchRemoteData();

    bool IsInitialized = false;
    bool IsRemoteConfigEnabled = false;
    bool IsAnalyticsEnabled = false;
    std::string UserId;
    /// After a fetch: whether it succeeded, and if not, why.
    Event<bool, std::string> OnRemoteConfigData;

    bool IsDynamicLinksEnabled = false;
    Event<std::string> OnDynamicLinkRecieved;

    // The client on this platform has no messages, so these change nothing.
    bool IsMessagingEnabled = false;
    bool IsMessagingEnabledOnAppStart = false;
    bool IsMessagingPermissionAuthorized = false;
    bool IsInAppMessagingEnabled = false;
    bool IsSandbox = false;

private:
    void OnStarted() override;
    void HandleDependencies(std::string missing);
    void IdentifyUser();
    void HandleFetched(FetchReport report);
    void ReportFailure(const std::string& text) const;
};
