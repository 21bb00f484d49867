#pragma once

#include <future>

#include "core/Singleton.h"

/// Lets any thread hand work to the main thread's next frame. Get the instance on the main thread first.
class MainThreadDispatcher : public Singleton<MainThreadDispatcher> {
public:
    void Enqueue(TimedRoutine routine);
    void Enqueue(std::function<void()> action);
    /// The future becomes true once the action has run, or holds its failure.
    std::future<bool> EnqueueAsync(std::function<void()> action);

private:
    static TimedRoutine ActionWrapper(std::function<void()> action);

    void OnFrame() override;
};
