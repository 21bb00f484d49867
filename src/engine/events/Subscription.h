#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

/// One subscriber's link to a stream. It ends when disposed, when the stream ends or when its owner is destroyed;
/// dropping this handle does not end it.
class Subscription {
public:
    Subscription() = default;
    /// An owner that was never set means none.
    explicit Subscription(Ref<const Object> owner);

    bool IsActive() const;
    void Dispose() const;
    /// For the stream's use. Runs `cleanUp` at once when already disposed.
    void OnDispose(std::function<void()> cleanUp) const;

private:
    struct State {
        Handle owner;
        bool isDisposed = false;
        std::vector<std::function<void()>> cleanUps;
    };

    std::shared_ptr<State> state;
};
