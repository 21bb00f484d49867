#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/events/Delegate.h"
#include "engine/platform/Calendar.h"

enum class TaskOutcome { Completed, Cancelled, Faulted };
enum class FetchStatus { Pending, Success, Throttled, Error, OtherFailure };

struct CloudError {
    int code = 0;
    std::string message;
};

struct FetchReport {
    TaskOutcome outcome = TaskOutcome::Completed;
    std::vector<CloudError> errors;  ///< Of a faulted task.
    FetchStatus status = FetchStatus::Pending;
    Instant fetchTime;
    Instant throttledUntil;
};

/// Remote values are texts; one that does not convert reads as false or 0.
struct RemoteValue {
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;

    std::string text;
};

/// The client of a hosted analytics and remote-configuration service. Callbacks come on the main thread, later.
class ICloudClient {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using Values = std::map<std::string, std::string>;

    static constexpr auto ScreenViewEvent = "screen_view";
    static constexpr auto ScreenNameParameter = "screen_name";
    static constexpr auto ScreenClassParameter = "screen_class";

    virtual ~ICloudClient() = default;

    /// Answers with what is missing, or with an empty text when the client can be used.
    virtual void CheckDependencies(Action<std::string> done) = 0;

    /// Off at first; events are dropped while it is.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// An event after a longer silence begins a new visit.
    virtual void SetVisitTimeout(std::chrono::seconds timeout) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

    virtual void SetDefaults(Values values, Action<> done) = 0;
    /// Values fetched less than `maxAge` ago are not fetched again.
    virtual void Fetch(std::chrono::seconds maxAge, Action<FetchReport> done) = 0;
    /// Fetched values count only from here on.
    virtual void Activate(Action<> done) = 0;
    /// The activated value, else the default, else empty.
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};
