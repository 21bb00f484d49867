/*
 * Gives callers one way to report events and screen views without knowing where these end up. The
 * short forms of `Send` build an event with no parameter or with one and hand it to the virtual
 * `Send`, so an implementation supplies just that method and `LogScreenView`. It also needs a
 * `using` line, because its own `Send` would otherwise hide the short forms.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace Pellimore::Analytics {

// Has to stay an aggregate with its members in this order, because the short forms of `Send` fill
// it with braces.
struct AnalyticsEvent {
    /// Replaces an earlier value of that key.
    void Add(const std::string& key, std::string value);
    /// " [key]=[value] " for each value.
    std::string ParameterText() const;

    std::string Name;
    std::vector<std::pair<std::string, std::string>> Values;  ///< In the order added.
};

}  // namespace Pellimore::Analytics

using Pellimore::Analytics::AnalyticsEvent;

namespace Services::Analytics {

// The names of these values are sent as the screen class, so renaming one changes what is
// reported.
enum class ScreenViewClasses { Menus, ParentCenter, Journey, CreatorMode, Commercial };

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Send(const AnalyticsEvent& analyticsEvent) = 0;
};

/// Where every report goes. Nothing comes back.
class AnalyticsService : public Object, public IAnalyticsService {
public:
    virtual void LogScreenView(const std::string& screenName, const std::string& screenClass) = 0;

    using IAnalyticsService::Send;
    void Send(const std::string& name) { Send(AnalyticsEvent{name}); }
    void Send(const std::string& name, const std::string& parameter, const std::string& value) {
        Send(AnalyticsEvent{name, {{parameter, value}}});
    }

    static const char* BucketActivityProgressTime(double seconds);
};

/// Only writes to the log.
class EditorAnalyticsService : public AnalyticsService {
public:
    using AnalyticsService::Send;
    void Send(const AnalyticsEvent& analyticsEvent) override;
    void LogScreenView(const std::string& screenName, const std::string& screenClass) override;
};

}  // namespace Services::Analytics

using Services::Analytics::AnalyticsService;
using Services::Analytics::ScreenViewClasses;
