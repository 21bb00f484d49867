#pragma once

#include <cstddef>
#include <functional>

namespace Bake {

/// Calls `work(0)` to `work(count - 1)` on all cores, in no fixed order, and rethrows the first exception.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace Bake
