/*
 * Keeps a list of listeners per numeric id and calls them in the order of registration. Changes
 * and calls are also reported to MessagingExplorerHelper.
 */
#include "core/messaging/EventDispatcher.h"

#include "core/messaging/MessagingManager.h"
#include "engine/base/StaticReset.h"

namespace Pellimore::Messaging {

Action<const Listener&> MessagingExplorerHelper::m_ActionCaller;
const StaticReset resetExplorer([] { MessagingExplorerHelper::m_ActionCaller = nullptr; });

// A text and a number equal to its hash address the same listeners.
EventId::EventId(const std::string& text) : number(MessagingManager::Hash(text)) {}

namespace EventSystem {

void EventDispatcher::RegisterEvent(EventId id, Listener listener) {
    m_EventList[id.number].push_back(std::move(listener));
    MessagingExplorerHelper::Invoke(nullptr);
}

void EventDispatcher::RegisterSingleEvent(EventId id, Listener listener) {
    // Erasing first leaves the new listener alone in a fresh list.
    m_EventList.erase(id.number);
    RegisterEvent(id, std::move(listener));
}

void EventDispatcher::UnregisterEvent(EventId id, const Listener& listener) {
    if (!m_EventList.contains(id.number)) return;
    std::vector<Listener>& listeners = m_EventList.at(id.number);
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    // Removes one match only, so a listener registered twice needs two calls.
    if (found != listeners.end()) listeners.erase(found);
    // Dropping the empty list keeps the map to ids that have listeners.
    if (listeners.empty()) m_EventList.erase(id.number);
    MessagingExplorerHelper::Invoke(nullptr);
}

void EventDispatcher::DispatchEvent(EventId id, SimpleEvent* event) {
    if (!m_EventList.contains(id.number)) return;
    // Stamped before the first call so that listeners can read the id; without listeners the event
    // stays untouched.
    if (event) event->m_Type = id.number;
    // The copy lets a listener unregister itself during the loop without invalidating the
    // iteration.
    const std::vector<Listener> listeners = m_EventList.at(id.number);
    for (const Listener& listener : listeners) {
        if (!listener) continue;
        listener(event);
        MessagingExplorerHelper::Invoke(listener);
    }
}

}  // namespace EventSystem

}  // namespace Pellimore::Messaging
