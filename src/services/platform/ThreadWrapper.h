#pragma once

#include <future>

#include "engine/routines/Waits.h"

/// A function running on a thread of its own, for a routine to await. The function must keep away from objects and
/// the log. If it throws, so does the wait. The last copy to go waits for the thread.
class ThreadWrapper {
public:
    static ThreadWrapper CreateThread(std::function<void()> function) {
        return ThreadWrapper(std::async(std::launch::async, std::move(function)));
    }

    bool IsDone() const { return thread.wait_for(std::chrono::seconds::zero()) == std::future_status::ready; }

    /// A `Wait` itself, because a suspended routine keeps only the address of what it waits for.
    struct Awaiter : Wait {
        void await_resume() const { thread.get(); }

        std::shared_future<void> thread;
    };

    Awaiter operator co_await() const {
        return {Until([self = *this] { return self.IsDone(); }), thread};
    }

private:
    explicit ThreadWrapper(std::shared_future<void> thread) : thread(std::move(thread)) {}

    std::shared_future<void> thread;
};
