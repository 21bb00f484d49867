#pragma once

#include "engine/base/Guarded.h"
#include "engine/events/Delegate.h"
#include "engine/events/ListenerList.h"

/// A notification with any number of listeners, called in the order added. Changes made during `Invoke` count from
/// the next one. A listener that throws is logged, and the rest still run.
template <class... Args>
class Event {
public:
    /// A listener added twice is called twice.
    void AddListener(Action<Args...> listener) { listeners.Add(std::move(listener)); }
    void RemoveListener(const Action<Args...>& listener) { listeners.Remove(listener); }
    void RemoveAllListeners() { listeners.Clear(); }
    std::size_t ListenerCount() const { return listeners.Count(); }

    void Invoke(Args... args) const {
        listeners.ForEach(
            [&](const Action<Args...>& listener) { Guarded(listener.Owner(), [&] { listener(args...); }); });
    }

private:
    ListenerList<Action<Args...>> listeners;
};
