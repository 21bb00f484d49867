/*
 * Forwards events and screen views to the shared cloud bridge, after writing each to the log. The
 * constructor fetches the bridge, on which both methods rely.
 */
#include "services/analytics/CloudAnalyticsService.h"

#include "services/cloud/CloudServicesBridge.h"

namespace Services::Analytics {

CloudAnalyticsService::CloudAnalyticsService() {
    Log::Info("CloudAnalyticsService: initialising");
    bridge = CloudServicesBridge::Instance();
    // These switches belong to the bridge and not to analytics alone: remote configuration and
    // messaging are decided here too, so a change reaches features outside this class.
    bridge->IsAnalyticsEnabled = true;
    bridge->IsDynamicLinksEnabled = true;
    bridge->IsRemoteConfigEnabled = true;
    bridge->IsMessagingEnabled = false;
    bridge->IsMessagingEnabledOnAppStart = false;
    bridge->IsInAppMessagingEnabled = false;
}

void CloudAnalyticsService::Send(const AnalyticsEvent& analyticsEvent) {
    Log::Info("CloudAnalyticsService: event {} ({})", analyticsEvent.Name, analyticsEvent.ParameterText());
    bridge->LogEvent(analyticsEvent.Name, analyticsEvent.Values);
}

void CloudAnalyticsService::LogScreenView(const std::string& screenName, const std::string& screenClass) {
    Log::Info("CloudAnalyticsService: screen {} ({})", screenName, screenClass);
    bridge->TrackScreenviews(screenName, screenClass);
}

}  // namespace Services::Analytics
