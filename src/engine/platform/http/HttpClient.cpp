#include "engine/platform/http/HttpClient.h"

#include "engine/math/Scalar.h"
#include "engine/platform/Device.h"
#include "engine/platform/http/HttpExchange.h"

using Detail::HttpExchange;

bool HttpTransfer::IsDone() const { return !exchange || exchange->isDone; }

std::uint64_t HttpTransfer::ReceivedBytes() const { return exchange ? exchange->receivedBytes.load() : 0; }

float HttpTransfer::Progress() const {
    return IsDone() ? 1 : InverseLerp(0, float(exchange->announcedBytes), float(ReceivedBytes()));
}

const HttpResponse& HttpTransfer::Response() const {
    static const HttpResponse neverSent;
    if (!IsDone()) throw std::logic_error("The response has not arrived yet");
    return exchange ? exchange->response : neverSent;
}

HttpClient::~HttpClient() {
    for (const Worker& worker : workers) worker.exchange->isCancelled = true;
}

HttpTransfer HttpClient::Send(HttpRequest request) {
    std::erase_if(workers, [](const Worker& worker) { return worker.exchange->isDone.load(); });

    const auto exchange = std::make_shared<HttpExchange>();
    exchange->request = std::move(request);
    // Only a run that is told it is offline refuses: the system's own answer ignores servers on this machine.
    if (Device::Exists() && Device::Facts().reachability == NetworkReachability::None) {
        exchange->response = {.result = HttpResult::ConnectionError, .error = "No network"};
        exchange->isDone = true;
    } else {
        workers.push_back({exchange, std::jthread(&HttpExchange::Run, exchange)});
    }

    // The caller's copies are counted apart from the worker's, so that the last of them can cancel.
    HttpTransfer transfer;
    transfer.exchange = {exchange.get(), [exchange](HttpExchange*) { exchange->isCancelled = true; }};
    return transfer;
}
