#pragma once

#include <algorithm>
#include <vector>

#include "engine/events/Delegate.h"

namespace Pellimore::Events {

/// The side of a slot that its owner hands out. A typed one also takes listeners that ignore the arguments.
template <class... Args>
class IEventRegister;

template <>
class IEventRegister<> {
public:
    virtual void AddListener(Action<> listener) = 0;
    /// Removes the first equal entry.
    virtual void RemoveListener(const Action<>& listener) = 0;

protected:
    ~IEventRegister() = default;
};

template <class... Args>
class IEventRegister : public virtual IEventRegister<> {
public:
    using IEventRegister<>::AddListener;
    using IEventRegister<>::RemoveListener;
    virtual void AddListener(Action<Args...> listener) = 0;
    virtual void RemoveListener(const Action<Args...>& listener) = 0;

protected:
    ~IEventRegister() = default;
};

template <class... Args>
class IEventTrigger {
public:
    virtual void Trigger(Args... args) = 0;

protected:
    ~IEventTrigger() = default;
};

/// A list of listeners that is walked live, by index. Copies share the list, which is made with the first listener.
template <class... Args>
class LiveListeners {
public:
    void Create() {
        if (!list) list = std::make_shared<std::vector<Action<Args...>>>();
    }
    bool Exists() const { return list != nullptr; }

    void Add(Action<Args...> listener) {
        Create();
        const bool isBeingWalked = list.use_count() > 1;
        if (!isBeingWalked) std::erase_if(*list, [](const Action<Args...>& each) { return !each; });
        list->push_back(std::move(listener));
    }

    void Remove(const Action<Args...>& listener) {
        if (!list) return;
        const auto found = std::find(list->begin(), list->end(), listener);
        if (found != list->end()) list->erase(found);
    }

    void Run(Args... args) const {
        const auto walked = list;  // A listener may destroy the slot.
        for (std::size_t i = 0; walked && i < walked->size(); ++i) (*walked)[i](args...);
    }

private:
    std::shared_ptr<std::vector<Action<Args...>>> list;
};

/// The game's event. Listeners run in the order added, straight off the live list: one added during a trigger runs
/// in it, and one that removes itself makes the next miss it. Nothing is caught: a failure ends the trigger.
template <class... Args>
class EventSlot;

template <>
class EventSlot<> : public virtual IEventRegister<>, public IEventTrigger<> {
public:
    EventSlot() = default;
    EventSlot(const EventSlot&) = delete;
    EventSlot& operator=(const EventSlot&) = delete;
    virtual ~EventSlot() = default;

    void AddListener(Action<> listener) override { m_actions.Add(std::move(listener)); }
    void RemoveListener(const Action<>& listener) override { m_actions.Remove(listener); }
    void Trigger() override { m_actions.Run(); }

protected:
    LiveListeners<> m_actions;
};

/// Runs its parameterless listeners before the typed ones.
template <class... Args>
class EventSlot : public EventSlot<>, public IEventRegister<Args...>, public IEventTrigger<Args...> {
public:
    using EventSlot<>::AddListener;
    using EventSlot<>::RemoveListener;
    using EventSlot<>::Trigger;

    void AddListener(Action<Args...> listener) override { m_actions.Add(std::move(listener)); }
    void RemoveListener(const Action<Args...>& listener) override { m_actions.Remove(listener); }

    void Trigger(Args... args) override {
        // The parameterless listeners may add to the typed list, or destroy the slot.
        if (EventSlot<>::m_actions.Exists()) m_actions.Create();
        const LiveListeners<Args...> typed = m_actions;
        EventSlot<>::Trigger();
        typed.Run(args...);
    }

private:
    LiveListeners<Args...> m_actions;
};

}  // namespace Pellimore::Events

using Pellimore::Events::EventSlot;
using Pellimore::Events::IEventRegister;
using Pellimore::Events::IEventTrigger;
