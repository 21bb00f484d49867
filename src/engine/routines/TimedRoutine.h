#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/Object.h"

namespace Detail {
class RunningRoutine;
}

/// A coroutine that runs over several frames. It does nothing until it is started (`SceneComponent::StartRoutine`)
/// or awaited by another routine. It may await what Waits.h offers, a `TimedRoutine` or a `RoutineHandle`.
///
/// Take parameters by value, and never make a capturing lambda a coroutine. A routine that is a member function of
/// an `Object` ends when that object is destroyed, whoever runs it.
class [[nodiscard]] TimedRoutine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaits this one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
        };

        promise_type() = default;

        template <class Self, class... Args>
            requires std::is_convertible_v<Self*, const Object*>
        promise_type(Self& self, Args&...) : subject(self.GetHandle()) {}

        TimedRoutine get_return_object() { return TimedRoutine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Handle subject;  ///< The object whose member function this is, if any.
        Coroutine caller;
        Detail::RunningRoutine* run = nullptr;
        std::exception_ptr failure;
    };

    TimedRoutine(TimedRoutine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    TimedRoutine& operator=(TimedRoutine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~TimedRoutine() {
        if (coroutine) coroutine.destroy();
    }

    // Awaiting a routine runs its first step at once, and goes on as soon as it ends. Its failure is passed up.
    bool await_ready() const { return !coroutine || coroutine.done(); }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class Detail::RunningRoutine;

    explicit TimedRoutine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};
