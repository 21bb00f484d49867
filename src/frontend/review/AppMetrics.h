#pragma once

#include "core/Singleton.h"

namespace Pellimore::InAppReview {

class IAppMetricsService {
public:
    virtual ~IAppMetricsService() = default;

    virtual int SessionCount() const = 0;
    virtual float SessionDuration() const = 0;
    virtual float TimeInApp() const = 0;
    virtual float TimeSinceLastRateReqeustSeconds() const = 0;
    virtual void ResetTimeInAppSinceLastRateRequest() = 0;
};

/// Counts sessions, and the seconds spent in the app, in the preferences. A pause or return in the first seconds
/// after it is made is not counted.
class AppMetrics : public Singleton<AppMetrics>, public IAppMetricsService {
public:
    static constexpr float _sBlockPauseTime = 5;

    static void Describe(TypeBuilder<AppMetrics>&) {}

    int SessionCount() const override;
    float SessionDuration() const override;
    float TimeInApp() const override;
    float TimeSinceLastRateReqeustSeconds() const override;
    void ResetTimeInAppSinceLastRateRequest() override;

private:
    void OnInitialize() override;
    void OnAppPause(bool isPaused) override;
    static void AddSession();

    float _lastSuspendTime = 0;
    float _awakeTime = 0;
    bool _awakeCalled = false;
};

}  // namespace Pellimore::InAppReview
