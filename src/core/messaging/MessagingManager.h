#pragma once

#include "core/Singleton.h"
#include "core/messaging/Channel.h"

namespace Pellimore::Messaging {

/// Holds the channels by name. Using one that was never created warns, and creates it.
class MessagingManager : public Singleton<MessagingManager> {
public:
    static int Hash(const std::string& text);

    Channel& CreateChannel(const std::string& name) { return m_Channels.try_emplace(name, name).first->second; }
    const std::map<std::string, Channel>& GetChannels() const { return m_Channels; }
    /// Does nothing: a channel lasts as long as the manager, so references to it stay good.
    void RemoveChannel(const std::string&) {}
    void ClearChannel(const std::string& channel) { GetChannel(channel).ClearChannel(); }

    void QueueMessage(const std::string& channel, SimpleBroadcast message) {
        GetChannel(channel).QueueMessage(std::move(message));
    }
    SimpleBroadcast DequeueMessage(const std::string& channel) { return GetChannel(channel).Dequeue(); }
    bool HasQueueItems(const std::string& channel) { return GetChannel(channel).HasQueuedItens(); }

    void RegisterEvent(const std::string& channel, EventId id, const Listener& listener) {
        GetChannel(channel).RegisterEvent(id, listener);
    }
    void RegisterSingleEvent(const std::string& channel, EventId id, const Listener& listener) {
        GetChannel(channel).RegisterSingleEvent(id, listener);
    }
    void UnregisterEvent(const std::string& channel, EventId id, const Listener& listener) {
        GetChannel(channel).UnregisterEvent(id, listener);
    }
    void DispatchEvent(const std::string& channel, EventId id, EventSystem::SimpleEvent* event) {
        GetChannel(channel).DispatchEvent(id, event);
    }

    static std::map<int, std::string> hashBackups;  ///< The first text that gave each hash.

private:
    Channel& GetChannel(const std::string& name);

    std::map<std::string, Channel> m_Channels;
};

}  // namespace Pellimore::Messaging
