/*
 * Work handed in from different threads waits in one locked queue, which OnFrame drains in order
 * of arrival. Plain functions are wrapped as coroutines first, so they take the same path as
 * routines.
 */
#include "core/runtime/MainThreadDispatcher.h"

#include <deque>
#include <mutex>

#include "engine/base/StaticReset.h"

namespace {

/// Recursive, because work runs under the lock and may enqueue more.
std::recursive_mutex queueLock;
std::deque<TimedRoutine> _executionQueue;

const StaticReset reset([] {
    const std::scoped_lock lock(queueLock);
    _executionQueue.clear();
});

}  // namespace

void MainThreadDispatcher::Enqueue(TimedRoutine routine) {
    const std::scoped_lock lock(queueLock);
    _executionQueue.push_back(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Enqueue(ActionWrapper(std::move(action))); }

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    // A packaged task can't be copied but std::function needs a copyable callable, so the queued
    // lambda shares it by pointer.
    const auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
        action();
        return true;
    });
    std::future<bool> result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
}

TimedRoutine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
    action();
    co_await NextFrame();
}

void MainThreadDispatcher::OnFrame() {
    const std::scoped_lock lock(queueLock);
    while (!_executionQueue.empty()) {
        // Taken off the queue before it starts, because the routine may enqueue more; the loop
        // then runs that in the same pass.
        TimedRoutine routine = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        StartRoutine(std::move(routine));
    }
}
