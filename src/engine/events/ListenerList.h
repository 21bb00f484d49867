#pragma once

#include <algorithm>
#include <memory>
#include <vector>

/// Listeners that can be called while the list changes: a dispatch keeps the list as it was when it began, and
/// copies nothing. Listeners that test false are dead, and are dropped at the next change.
template <class Listener>
class ListenerList {
public:
    void Add(Listener listener) { Edit().push_back(std::move(listener)); }

    /// Removes the first equal entry, if any.
    void Remove(const Listener& listener) {
        if (!listeners) return;
        std::vector<Listener>& list = Edit();
        const auto found = std::find(list.begin(), list.end(), listener);
        if (found != list.end()) list.erase(found);
    }

    void Clear() { listeners.reset(); }

    std::size_t Count() const { return listeners ? std::count_if(listeners->begin(), listeners->end(), IsLive) : 0; }

    /// `visit` may destroy this list.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (const auto snapshot = listeners) {
            for (const Listener& listener : *snapshot) visit(listener);
        }
    }

private:
    static bool IsLive(const Listener& listener) { return static_cast<bool>(listener); }

    std::vector<Listener>& Edit() {
        if (listeners.use_count() != 1) {
            listeners = std::make_shared<std::vector<Listener>>(listeners ? *listeners : std::vector<Listener>());
        }
        std::erase_if(*listeners, [](const Listener& listener) { return !IsLive(listener); });
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};
