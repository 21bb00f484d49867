#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/messaging/Messages.h"
#include "engine/events/Delegate.h"

namespace Pellimore::Messaging {

/// The event may be null.
using Listener = Action<EventSystem::SimpleEvent*>;

/// A number, or a text that stands for its hash.
struct EventId {
    EventId(int number) : number(number) {}
    EventId(const std::string& text);
    EventId(const char* text) : EventId(std::string(text)) {}

    int number;
};

/// Lets a debugging tool watch: it is given each listener that was called, and an empty one when a list changes.
struct MessagingExplorerHelper {
    static void Invoke(const Listener& listener) { m_ActionCaller(listener); }

    static Action<const Listener&> m_ActionCaller;
};

namespace EventSystem {

class EventDispatcher {
public:
    void RegisterEvent(EventId id, Listener listener);
    /// Makes it the id's only listener.
    void RegisterSingleEvent(EventId id, Listener listener);
    void UnregisterEvent(EventId id, const Listener& listener);
    /// Calls a copy of the list: listeners added or removed meanwhile count from the next dispatch.
    void DispatchEvent(EventId id, SimpleEvent* event);
    void ClearAllEvents() { m_EventList.clear(); }

    std::map<int, std::vector<Listener>> m_EventList;
};

}  // namespace EventSystem

}  // namespace Pellimore::Messaging
