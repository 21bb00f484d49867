/*
 * Hands out indices from one atomic counter to async workers, so that a slow item holds up only
 * the worker that took it.
 */
#include "bake/frame/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, takeTurns);
    // Exceptions surface here, in worker order. A `count` of 0 has no workers to wait for.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace Bake
