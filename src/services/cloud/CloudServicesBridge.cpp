/*
 * Starts the cloud client, identifies the user to it, and passes on events, screen views, remote
 * values and links. `OnStarted` asks for a dependency check, whose callback does the setup and
 * sets `IsInitialized` last. A fetch goes from `FetchRemoteData` to `HandleFetched` and, on
 * success, through activation before `OnRemoteConfigData` tells the listeners. The analytics and
 * remote-configuration flags are checked at each call, but the one for links is read once, during
 * setup.
 */
#include "services/cloud/CloudServicesBridge.h"

#include <fmt/chrono.h>

#include "engine/base/Guid.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace {

constexpr const char* UserIdKey = "CloudUserId";

std::string TextOf(Instant time) { return fmt::format("{:%x %X}", Calendar::ToLocal(time)); }

// The ending is picked by the number behind `outcome`, so the array must keep the order of that
// enum: 1 gives " cancelled". Errors are logged whatever the outcome.
void LogOutcome(const FetchReport& report) {
    constexpr const char* Endings[] = {" completed", " cancelled", " encountered an Error"};
    Log::Info("FetchRemoteDataAsync{}", Endings[static_cast<int>(report.outcome)]);
    for (const CloudError& error : report.errors) Log::Info("Error.{}: {}", error.code, error.message);
}

}  // namespace

std::string CloudIdentifier::Read() { return Preferences::GetString(UserIdKey); }

void CloudIdentifier::Store(const std::string& id) { Preferences::SetString(UserIdKey, id); }

void CloudServicesBridge::OnStarted() {
    IsInitialized = false;
    Platform::Services().cloud->CheckDependencies({this, &CloudServicesBridge::HandleDependencies});
}

// An empty `missing` means that nothing is lacking. Otherwise setup stops here and `IsInitialized`
// stays false, which is what `CloudRemoteConfigurationService` sees while it waits.
void CloudServicesBridge::HandleDependencies(std::string missing) {
    if (!missing.empty()) return Log::Error("The cloud client cannot be used: {}", missing);
    Log::Info("Enabling data collection.");
    Platform::Services().cloud->SetCollectionEnabled(true);
    Platform::Services().cloud->SetVisitTimeout(std::chrono::minutes(30));
    IdentifyUser();
    if (IsDynamicLinksEnabled) {
        const auto passOn = [this](std::string link) { OnDynamicLinkRecieved.Invoke(std::move(link)); };
        Platform::AppLinkReceived().AddListener({this, passOn});
    }
    IsMessagingPermissionAuthorized = false;
    Log::Info("The cloud client is initialised.");
    // Set last, because others poll it to learn that the user and the settings above are in place.
    IsInitialized = true;
}

void CloudServicesBridge::IdentifyUser() {
    UserId = CloudIdentifier::Read();
    if (UserId.empty()) {
        Log::Info("No user identifier was found: creating one.");
        // The assignment inside the call fills `UserId` and the stored copy with the same new
        // value, so the next run reads it back instead of making another.
        CloudIdentifier::Store(UserId = NewGuid());
    }
    Log::Info("User identifier: {}", UserId);
    Platform::Services().cloud->SetUserId(UserId);
}

void CloudServicesBridge::LogEvent(const std::string& name, const ICloudClient::Parameters& parameters) const {
    if (!IsAnalyticsEnabled) return;
    Log::Info("LogEvent {}", name);
    Platform::Services().cloud->LogEvent(name, parameters);
}

void CloudServicesBridge::TrackScreenviews(const std::string& screenName, const std::string& screenClass) const {
    if (!IsAnalyticsEnabled) return;
    Log::Info("TrackScreenviews {} Screen Name {} Class {}", Name(), screenName, screenClass);
    ICloudClient::Parameters parameters{{ICloudClient::ScreenNameParameter, screenName}};
    // An empty class is left out rather than sent as an empty parameter.
    if (!screenClass.empty()) parameters.emplace_back(ICloudClient::ScreenClassParameter, screenClass);
    Platform::Services().cloud->LogEvent(ICloudClient::ScreenViewEvent, parameters);
}

void CloudServicesBridge::InitializeRemoteConfigDefaultWithValues(ICloudClient::Values defaults) {
    if (!IsRemoteConfigEnabled) return;
    Platform::Services().cloud->SetDefaults(std::move(defaults),
                                            {this, [] { Log::Info("RemoteConfig configured and ready!"); }});
}

void CloudServicesBridge::FetchRemoteData() {
    // When disabled, this returns without raising `OnRemoteConfigData`, so a listener must not
    // count on an answer.
    if (!IsRemoteConfigEnabled) return;
    Log::Info("Fetching data...");
    Platform::Services().cloud->Fetch(std::chrono::seconds(0), {this, &CloudServicesBridge::HandleFetched});
}

void CloudServicesBridge::HandleFetched(FetchReport report) {
    // Runs after activation, when `report` is gone, so the time is captured by value. Announcing
    // earlier would send listeners to values that are not yet in force.
    const auto announce = [this, time = report.fetchTime] {
        Log::Info("Remote data loaded and ready (last fetch time {}", TextOf(time));
        OnRemoteConfigData.Invoke(true, "");
    };
    LogOutcome(report);
    // Throttled and Error tell the listeners false with a reason. Pending is just logged, and
    // OtherFailure adds nothing to what `LogOutcome` wrote; neither raises the event.
    switch (report.status) {
        case FetchStatus::Success: return Platform::Services().cloud->Activate({this, announce});
        case FetchStatus::Pending: return Log::Info("Last Fetch call still pending");
        case FetchStatus::Throttled: return ReportFailure("Fetch throttled until " + TextOf(report.throttledUntil));
        case FetchStatus::Error: return ReportFailure("Fetch failed for Unknown Reasons");
        case FetchStatus::OtherFailure: return;
    }
}

void CloudServicesBridge::ReportFailure(const std::string& text) const {
    Log::Info("{}", text);
    OnRemoteConfigData.Invoke(false, text);
}
