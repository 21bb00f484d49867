#pragma once

#include <memory>
#include <thread>

#include "engine/base/Global.h"
#include "engine/platform/http/HttpRequest.h"

namespace Detail {
struct HttpExchange;
}

/// A request under way, to be polled once a frame. Dropping the last copy cancels it.
class HttpTransfer {
public:
    /// One that is done, as if cancelled.
    HttpTransfer() = default;

    bool IsDone() const;
    std::uint64_t ReceivedBytes() const;
    /// 0 to 1; stays at 0 until the end when the server announces no size.
    float Progress() const;
    /// Throws before the transfer is done.
    const HttpResponse& Response() const;

private:
    friend class HttpClient;

    std::shared_ptr<Detail::HttpExchange> exchange;
};

/// Runs each request on a thread of its own, so that no frame waits for the network or the disk.
class HttpClient : public Global<HttpClient> {
public:
    /// Cancels whatever is under way.
    ~HttpClient();

    HttpTransfer Send(HttpRequest request);

private:
    struct Worker {
        std::shared_ptr<Detail::HttpExchange> exchange;
        std::jthread thread;
    };

    std::vector<Worker> workers;
};
