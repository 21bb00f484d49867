#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/events/Event.h"

namespace Detail {

struct OperationState {
    /// Calls the listeners, and lets go of them.
    void Finish() {
        isDone = true;
        if (error.empty()) progress = 1;
        std::exchange(completed, {}).Invoke();
    }

    bool isDone = false;
    float progress = 0;
    std::string error;
    Event<> completed;
};

template <class T>
struct OperationStateWith : OperationState {
    T result{};
};

}  // namespace Detail

/// Work of the content system. Copies watch the same work, which goes on whether anyone watches or not. It never ends
/// inside the call that starts it.
class ContentOperation {
public:
    /// One that is not valid: it counts as failed.
    ContentOperation() = default;
    explicit ContentOperation(std::shared_ptr<Detail::OperationState> state) : state(std::move(state)) {}

    bool IsValid() const { return state != nullptr; }
    bool IsDone() const { return !state || state->isDone; }
    bool Succeeded() const { return state && state->isDone && state->error.empty(); }
    /// 0 to 1.
    float Progress() const { return state ? state->progress : 0; }
    /// Empty unless it failed.
    std::string Error() const { return state ? state->error : "nothing was started"; }

    /// Called once, on success or failure; at once if the operation is done already.
    void OnCompleted(Action<> listener) const {
        IsDone() ? listener() : state->completed.AddListener(std::move(listener));
    }

protected:
    std::shared_ptr<Detail::OperationState> state;
};

/// An operation that yields something.
template <class T>
class ContentResult : public ContentOperation {
public:
    ContentResult() = default;
    explicit ContentResult(std::shared_ptr<Detail::OperationStateWith<T>> state) : ContentOperation(std::move(state)) {}

    /// Throws unless the operation succeeded.
    const T& Result() const {
        if (!Succeeded()) throw std::logic_error("The operation has no result: " + Error());
        return static_cast<const Detail::OperationStateWith<T>&>(*state).result;
    }
};
