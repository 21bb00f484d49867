#pragma once

#include <atomic>

#include "engine/platform/http/HttpRequest.h"

namespace Detail {

/// What a transfer's thread and the main thread share.
struct HttpExchange {
    /// Blocks until the exchange has ended one way or another.
    void Run();

    HttpRequest request;
    HttpResponse response;  ///< The transfer's thread owns it until `isDone`.
    std::atomic<std::uint64_t> receivedBytes = 0;
    std::atomic<std::uint64_t> announcedBytes = 0;
    std::atomic<bool> isCancelled = false;
    std::atomic<bool> isDone = false;
};

}  // namespace Detail
