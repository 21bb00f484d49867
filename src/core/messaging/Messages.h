#pragma once

#include <any>
#include <utility>

namespace Pellimore::Messaging {

struct SimpleBroadcast {
    SimpleBroadcast() = default;
    explicit SimpleBroadcast(int type, std::any data = {}) : m_Type(type), m_Data(std::move(data)) {}

    int m_Type = 0;
    std::any m_Data;
};

namespace QueuedMessage {

struct SimpleMessage : SimpleBroadcast {};

}  // namespace QueuedMessage

namespace EventSystem {

/// Dispatching it sets its type to the event's id.
struct SimpleEvent : SimpleBroadcast {
    SimpleEvent() = default;
    explicit SimpleEvent(std::any data) : SimpleBroadcast(0, std::move(data)) {}
};

}  // namespace EventSystem

}  // namespace Pellimore::Messaging
