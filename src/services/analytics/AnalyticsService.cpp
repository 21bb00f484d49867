/*
 * Collects the parameters of an event, sorts durations into named buckets, and implements the
 * service that only logs.
 */
#include "services/analytics/AnalyticsService.h"

#include "engine/base/Log.h"

void AnalyticsEvent::Add(const std::string& key, std::string value) {
    for (auto& [name, earlier] : Values) {
        // The swap keeps the key at its first position, and the old value is dropped with the
        // argument.
        if (name == key) return earlier.swap(value);
    }
    Values.emplace_back(key, std::move(value));
}

std::string AnalyticsEvent::ParameterText() const {
    std::string text;
    for (const auto& [key, value] : Values) text += fmt::format(" [{}]=[{}] ", key, value);
    return text;
}

namespace Services::Analytics {

const char* AnalyticsService::BucketActivityProgressTime(double seconds) {
    constexpr std::pair<double, const char*> Buckets[] = {
        {5, "<5_seconds"},    {30, "5-30_seconds"}, {60, "30-60_seconds"},
        {120, "1-2_minutes"}, {300, "2-5_minutes"}, {600, "5-10_minutes"},
    };
    for (const auto& [longest, name] : Buckets) {
        // Limits are inclusive and the first that fits wins: 30 gives "5-30_seconds", 30.5 fails
        // that limit and gives "30-60_seconds", and 601 passes them all and leaves the loop.
        if (seconds <= longest) return name;
    }
    return ">10_minutes";
}

void EditorAnalyticsService::Send(const AnalyticsEvent& analyticsEvent) {
    Log::Info("[AnalyticsService::Send] Custom Event Name ({}) Params ({})", analyticsEvent.Name,
              analyticsEvent.ParameterText());
}

void EditorAnalyticsService::LogScreenView(const std::string& screenName, const std::string& screenClass) {
    Log::Info("[AnalyticsService::LogScreenView] Screen ({}) Class ({})", screenName, screenClass);
}

}  // namespace Services::Analytics
