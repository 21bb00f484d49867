#pragma once

#include <filesystem>

#include "engine/platform/services/ICloudClient.h"

/// Stands in for the hosted service with two files in a folder, so that nothing leaves the device.
class LocalCloudClient : public ICloudClient {
public:
    /// One JSON object a line. When full it replaces its predecessor, which has ".old" added to the name.
    static constexpr auto EventsFile = "events.jsonl";
    static constexpr std::uintmax_t MaxEventsBytes = 128 * 1024;
    /// One JSON object of keys and values. Without the file there are no values, which is no failure.
    static constexpr auto RemoteValuesFile = "remote-config.json";

    explicit LocalCloudClient(std::filesystem::path folder) : folder(std::move(folder)) {}

    void CheckDependencies(Action<std::string> done) override;

    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetVisitTimeout(std::chrono::seconds timeout) override { visitTimeout = timeout; }
    void SetUserId(const std::string& id) override { userId = id; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    void SetDefaults(Values values, Action<> done) override;
    void Fetch(std::chrono::seconds maxAge, Action<FetchReport> done) override;
    void Activate(Action<> done) override;
    RemoteValue GetValue(const std::string& key) const override;

private:
    void AppendLine(const std::string& line) const;
    FetchReport ReadRemoteValues();

    std::filesystem::path folder;

    bool isCollecting = false;
    std::string userId;
    std::chrono::seconds visitTimeout = std::chrono::minutes(30);
    int visit = 0;
    Instant lastEventTime;

    Values defaults;
    Values fetched;
    Values activated;
    FetchReport lastFetch;
};
