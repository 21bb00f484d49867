#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/Subscription.h"

namespace Cindergrove::Scripts::Timeout {

/// Told when an idle period has gone by.
class ITimeOutHandler {
public:
    virtual ~ITimeOutHandler() = default;
    virtual void HandleTimeOut() = 0;
};

/// Restarts or stops the idle period.
class ITimeOutController : public ITimeOutHandler {
public:
    virtual void ResetTimeout() = 0;
    virtual void CancelTimeout() = 0;
};

/// Counts one idle period after another, and at the end of each tells one of its handlers, chosen at random.
class TimeOutManager {
public:
    /// The ticks come from the frame loop; `owner` ends them when it goes.
    TimeOutManager(float timeOutPeriod, Ref<const Object> owner);
    virtual ~TimeOutManager();
    TimeOutManager(const TimeOutManager&) = delete;
    TimeOutManager& operator=(const TimeOutManager&) = delete;

    /// A full period from now, whether or not one was running.
    void ResetTimer();
    void Stop();
    /// Each handler is held once.
    void Register(Ref<ITimeOutHandler> handler);
    void Unregister(Ref<ITimeOutHandler> handler);
    void Clear();

    float TimeOutPeriod() const { return timeOutPeriod; }
    bool IsRunning() const { return timer.IsActive(); }
    std::size_t HandlerCount() const { return timeOutHandlers.size(); }

protected:
    virtual void HandleTimeOut(std::int64_t counter);

private:
    std::vector<Ref<ITimeOutHandler>> timeOutHandlers;
    const float timeOutPeriod;
    Subscription timer;
    Ref<const Object> owner;
};

}  // namespace Cindergrove::Scripts::Timeout
