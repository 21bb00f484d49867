#pragma once

#include <future>

#include "engine/routines/Wait.h"

/// Work on another thread, for a routine to wait on: `co_await ThreadWrapper::CreateThread(work)`. Destroying it waits
/// for the work, so a routine that is stopped leaves nothing running.
class ThreadWrapper {
public:
    static ThreadWrapper CreateThread(std::function<void()> function) {
        return ThreadWrapper(std::async(std::launch::async, std::move(function)));
    }

    bool IsDone() const { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    Wait operator co_await() const {
        return Until([this] { return IsDone(); });
    }

private:
    explicit ThreadWrapper(std::future<void> work) : work(std::move(work)) {}

    std::future<void> work;
};
