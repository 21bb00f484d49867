#include "playtest/LoopbackServer.h"

// As Debian's library was built; the classes' layout depends on them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <fmt/format.h>
#include <httplib.h>

#include "engine/platform/Files.h"

namespace {

/// Its certificate is right in every way, except that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The server's TLS context takes references of its own, so the two smart pointers can drop
    // theirs on return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    Reply Record(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        const httplib::MultipartFormData file = request.get_file_value("file");
        received.push_back({request.method, request.path, file.filename, file.content});
        // `operator[]` alone would add a default reply for an unknown path, and that has status
        // 200, so `contains` is asked first.
        return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    }

    // With a body of 10000 bytes and `stallAfter` 4096, the client is promised 10000, gets 4096,
    // and this thread then waits until the destructor sets `isStopping`. A limit beyond the end of
    // the body is cut to its size. Returning false makes the library close the connection.
    bool SendBody(const Reply& reply, httplib::DataSink& sink) const {
        const std::size_t size = reply.dropAfter.value_or(reply.stallAfter.value_or(reply.body.size()));
        sink.write(reply.body.data(), std::min(size, reply.body.size()));
        if (reply.stallAfter) isStopping.wait(false);
        if (reply.dropAfter || reply.stallAfter) return false;
        if (!reply.announcesSize) sink.done();
        return true;
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Record(request);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.body.empty()) return;

        const char* type = "application/octet-stream";
        // Runs after `Answer` has returned, so it holds its own copy of the reply, which a later
        // `Serve` of the same path does not change.
        const auto send = [this, reply](std::size_t, httplib::DataSink& sink) { return SendBody(reply, sink); };
        if (!reply.announcesSize) return response.set_chunked_content_provider(type, send);
        response.set_content_provider(reply.body.size(), type,
                                      [send](std::size_t, std::size_t, auto& sink) { return send(0, sink); });
    }

    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread listener;
    std::atomic<bool> isStopping = false;

    std::mutex mutex;  ///< Guards what follows.
    std::map<std::string, Reply> replies;
    std::vector<Received> received;
};

LoopbackServer::LoopbackServer(Security security) : state(std::make_unique<State>()) {
    const bool isPlain = security == Security::Plain;
    state->server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *state->server;
    const auto answer = [this](const auto& request, auto& response) { state->Answer(request, response); };
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);

    state->address = fmt::format("{}://127.0.0.1:{}", isPlain ? "http" : "https", server.bind_to_any_port("127.0.0.1"));
    // The constructor returns once the server runs, so that a destructor following at once has a
    // running server to stop.
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // This has to come first: a stalled `SendBody` holds a server thread until the flag is set,
    // and `join` would wait for it forever.
    state->isStopping = true;
    state->isStopping.notify_all();
    state->server->stop();
    state->listener.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = std::move(reply);
}

void LoopbackServer::ServeFolder(const std::filesystem::path& folder, const Reply& shape) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // `shape` gives the status, headers and limits, the file gives the body. In the folder
        // `content`, the file `content/scenes/a.json` is served as `/scenes/a.json`.
        Reply reply = shape;
        reply.body = Files::Read(entry.path()).value();
        Serve("/" + entry.path().lexically_relative(folder).string(), std::move(reply));
    }
}

void LoopbackServer::ServeFolder(const std::filesystem::path& folder) { ServeFolder(folder, Reply{}); }

std::string LoopbackServer::Url(const std::string& path) const { return state->address + path; }

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->received;
}
