/*
 * Finds or makes channels by name, and turns text into integer hashes while keeping the text
 * behind each.
 */
#include "core/messaging/MessagingManager.h"

#include "engine/animation/AnimatorId.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"

namespace Pellimore::Messaging {

std::map<int, std::string> MessagingManager::hashBackups;
const StaticReset resetHashes([] { MessagingManager::hashBackups.clear(); });

int MessagingManager::Hash(const std::string& text) {
    const int hash = AnimatorId(text).hash;
    hashBackups.try_emplace(hash, text);
    return hash;
}

Channel& MessagingManager::GetChannel(const std::string& name) {
    // Warns before creating, so a name is reported at most once: the next lookup finds its
    // channel.
    if (!m_Channels.contains(name)) Log::Warning("Channel {} not found. Maybe its missing registering.", name);
    return CreateChannel(name);
}

}  // namespace Pellimore::Messaging
