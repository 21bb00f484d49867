/*
 * Keeps one state that all copies of a subscription share, so disposing any copy ends them all.
 */
#include "engine/events/Subscription.h"

#include <utility>

Subscription::Subscription(Ref<const Object> owner) : state(std::make_shared<State>(State{owner.GetHandle()})) {}

bool Subscription::IsActive() const {
    return state && !state->isDisposed && (!state->owner.IsSet() || state->owner.IsAlive());
}

void Subscription::Dispose() const {
    if (!state) return;
    state->isDisposed = true;
    // The list is taken out first, so a clean-up that disposes again finds nothing left to run.
    for (const auto& cleanUp : std::exchange(state->cleanUps, {})) cleanUp();
}

void Subscription::OnDispose(std::function<void()> cleanUp) const {
    if (!state || state->isDisposed) return cleanUp();
    state->cleanUps.push_back(std::move(cleanUp));
}
