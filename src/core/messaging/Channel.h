/*
 * Combines an event dispatcher with a first-in, first-out message queue under one name.
 * DispatchEvent runs the listeners before it returns, whereas a queued message stays until someone
 * calls Dequeue. The two halves share no state, and ClearChannel empties both.
 */
#pragma once

#include <deque>
#include <stdexcept>

#include "core/messaging/EventDispatcher.h"

namespace Pellimore::Messaging {

namespace QueuedMessage {

// Messages are added at the back and taken from the front, which a deque does without shifting the
// others.
class MessageQueue {
public:
    void QueueMessage(SimpleBroadcast message) { m_Messages.push_back(std::move(message)); }
    bool HasItems() const { return !m_Messages.empty(); }
    void ClearQueue() { m_Messages.clear(); }

    /// Takes out the oldest; throws when there is none.
    SimpleBroadcast DequeueMessage() {
        if (!HasItems()) throw std::out_of_range("The message queue is empty");
        // Moved out first, because pop_front destroys the element.
        SimpleBroadcast oldest = std::move(m_Messages.front());
        m_Messages.pop_front();
        return oldest;
    }

private:
    std::deque<SimpleBroadcast> m_Messages;
};

}  // namespace QueuedMessage

/// Carries events, which are delivered at once, and messages, which wait for a reader.
class Channel {
public:
    explicit Channel(std::string name = "unnamed") : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    bool HasQueuedItens() const { return m_MessageQueue.HasItems(); }
    // A reference to the live map, so it changes with each registration and must not outlive the
    // channel.
    const std::map<int, std::vector<Listener>>& EventList() const { return m_EventDispatcher.m_EventList; }

    // Throws on an empty queue, so check HasQueuedItens first.
    SimpleBroadcast Dequeue() { return m_MessageQueue.DequeueMessage(); }
    void QueueMessage(SimpleBroadcast message) { m_MessageQueue.QueueMessage(std::move(message)); }

    void RegisterEvent(EventId id, const Listener& listener) { m_EventDispatcher.RegisterEvent(id, listener); }
    // Drops the listeners already registered for this id.
    void RegisterSingleEvent(EventId id, const Listener& listener) {
        m_EventDispatcher.RegisterSingleEvent(id, listener);
    }
    void UnregisterEvent(EventId id, const Listener& listener) { m_EventDispatcher.UnregisterEvent(id, listener); }
    void DispatchEvent(EventId id, EventSystem::SimpleEvent* event) { m_EventDispatcher.DispatchEvent(id, event); }

    // Removes listeners as well as unread messages, so whoever still wants events has to register
    // again. The name stays.
    void ClearChannel() {
        m_EventDispatcher.ClearAllEvents();
        m_MessageQueue.ClearQueue();
    }

private:
    std::string m_Name;
    EventSystem::EventDispatcher m_EventDispatcher;
    QueuedMessage::MessageQueue m_MessageQueue;
};

}  // namespace Pellimore::Messaging
