/*
 * Runs a repeating interval that passes each tick to one randomly picked handler; nothing ticks
 * until ResetTimer is first called.
 */
#include "activities/timeout/TimeOutManager.h"

#include <algorithm>

#include "core/utils/ListExtensions.h"
#include "engine/routines/FrameStreams.h"

namespace Cindergrove::Scripts::Timeout {

TimeOutManager::TimeOutManager(float timeOutPeriod, Ref<const Object> owner)
    : timeOutPeriod(timeOutPeriod), owner(owner) {}

// The tick's callback holds a bare pointer to this manager, so the subscription must end with it.
TimeOutManager::~TimeOutManager() { Stop(); }

void TimeOutManager::ResetTimer() {
    // Without this the old interval would tick on beside the new one.
    Stop();
    timer = Streams::Interval(timeOutPeriod).Subscribe({owner.Get(), [this](const std::int64_t& counter) {
                                                            HandleTimeOut(counter);
                                                        }});
}

void TimeOutManager::Stop() {
    timer.Dispose();
    timer = {};
}

void TimeOutManager::Register(Ref<ITimeOutHandler> handler) {
    // A second entry would double a handler's chance of being picked.
    if (std::ranges::find(timeOutHandlers, handler) == timeOutHandlers.end()) timeOutHandlers.push_back(handler);
}

void TimeOutManager::Unregister(Ref<ITimeOutHandler> handler) { std::erase(timeOutHandlers, handler); }

void TimeOutManager::Clear() {
    Stop();
    timeOutHandlers.clear();
}

void TimeOutManager::HandleTimeOut(std::int64_t /*counter*/) {
    const Ref<ITimeOutHandler> handler = IEnumerableExtensions::RandomElement(timeOutHandlers);
    if (handler) handler->HandleTimeOut();
}

}  // namespace Cindergrove::Scripts::Timeout
