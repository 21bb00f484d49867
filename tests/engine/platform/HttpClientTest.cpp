/*
 * Runs the HTTP client against a server on the same machine that can redirect, drop, stall or
 * withhold the size of its answer. Fetch sends a request, polls until the transfer is done and
 * returns the response; the server's list of requests shows what really reached it. Tests that
 * save go to one shared path, so what a transfer leaves on disk can be checked afterwards.
 */
#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/platform/Sha256.h"
#include "engine/platform/http/HttpClient.h"
#include "playtest/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// Polls about once a millisecond for at least 20 seconds before giving up, so a slow machine does
// not fail a test. The last call decides the result.
bool Eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 20000 && !condition(); ++tries) std::this_thread::sleep_for(1ms);
    return condition();
}

class HttpClientTest : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request) {
        // The handle must be held until the response is read, because dropping its last copy
        // cancels the transfer.
        const HttpTransfer transfer = client.Send(std::move(request));
        Eventually([&] { return transfer.IsDone(); });
        return transfer.Response();
    }

    // Members are built in this order and destroyed in reverse, so the client goes before the
    // server it talks to.
    Device device;
    LoopbackServer server;
    HttpClient client;
    const std::filesystem::path file = Device::DataFolder() / "download";
    const std::string large = std::string(200'000, 'x');
};

}  // namespace

TEST_F(HttpClientTest, GetsHeadsAndPosts) {
    server.Serve("/old", {.status = 302, .headers = {{"Location", "/new"}, {"ETag", "stale"}}});
    server.Serve("/new", {.body = "hello", .headers = {{"ETag", "v2"}}});

    const HttpResponse got = Fetch({server.Url("/old")});
    EXPECT_TRUE(got.Succeeded()) << got.error;
    EXPECT_EQ(got.body, "hello");
    // The redirect carried its own ETag, but only the headers of the final answer count, and names
    // match whatever their case.
    EXPECT_EQ(got.Header("etag"), "v2");

    // The announced 5 bytes exceed the limit of 1, but a HEAD answer has no body, so this is no
    // failure.
    const HttpResponse head = Fetch({.url = server.Url("/new"), .method = HttpMethod::Head, .maxBytes = 1});
    EXPECT_TRUE(head.Succeeded());
    EXPECT_EQ(head.Header("Content-Length"), "5");

    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // after "a".
    const std::string bytes("a\0b", 3);
    EXPECT_TRUE(
        Fetch({server.Url("/new"), HttpMethod::Post, {{"file", "a.zip", "application/zip", bytes}}}).Succeeded());
    EXPECT_THAT(server.Requests().back(), testing::FieldsAre("POST", "/new", "a.zip", bytes));
}

TEST_F(HttpClientTest, StreamsToAFile) {
    server.Serve("/abc", {"abc"});
    // The limit is inclusive: 3 bytes pass a maximum of 3.
    EXPECT_TRUE(Fetch({.url = server.Url("/abc"), .saveTo = file, .maxBytes = 3}).Succeeded());
    EXPECT_EQ(Sha256::HexOfFile(file), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256::HexOfFile(Device::DataFolder()), std::nullopt);
    // On Linux this device opens normally and then fails each write as if the disk were full.
    EXPECT_EQ(Fetch({.url = server.Url("/abc"), .saveTo = "/dev/full"}).result, HttpResult::CannotSave);
}

TEST_F(HttpClientTest, FailuresAreReportedAndLeaveNoFile) {
    server.Serve("/dropped", {.body = large, .dropAfter = 1000});
    server.Serve("/silent", {.body = large, .stallAfter = 1000});
    server.Serve("/endless", {.body = large, .announcesSize = false});
    server.Serve("/sly", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    // "/silent" stops after 1000 bytes, so with a limit of 5000 only the announced size can make
    // it too large. "/endless" announces no size, so there the arriving bytes must be counted.
    // Neither a request nor a redirect may lead to a local file.
    const std::pair<HttpRequest, HttpResult> cases[] = {
        {{server.Url("/missing")}, HttpResult::ErrorStatus},
        {{server.Url("/dropped")}, HttpResult::ConnectionError},
        {{.url = server.Url("/silent"), .timeout = 0.05f}, HttpResult::TimedOut},
        {{.url = server.Url("/silent"), .maxBytes = 5000}, HttpResult::TooLarge},
        {{.url = server.Url("/endless"), .maxBytes = 5000}, HttpResult::TooLarge},
        {{server.Url("/sly")}, HttpResult::ConnectionError},
        {{"file:///etc/passwd"}, HttpResult::ConnectionError}};
    for (auto [request, result] : cases) {
        request.saveTo = file;
        EXPECT_EQ(Fetch(request).result, result) << request.url;
        EXPECT_FALSE(exists(file)) << request.url;
    }
}

TEST_F(HttpClientTest, ReportsProgressAndIsCancelledWithItsLastCopy) {
    // The server stalls after 50,000 of 200,000 bytes, so progress stays at exactly 0.25 and
    // polling cannot miss it.
    server.Serve("/slow", {.body = large, .stallAfter = large.size() / 4});
    HttpTransfer transfer = client.Send({.url = server.Url("/slow"), .saveTo = file});
    ASSERT_TRUE(Eventually([&] { return transfer.Progress() == 0.25f; }));
    EXPECT_TRUE(exists(file));
    // This was the only handle, so replacing it cancels the transfer; the partial file then goes a
    // little later, hence the polling.
    transfer = {};
    EXPECT_TRUE(Eventually([&] { return !exists(file); }));
}

TEST_F(HttpClientTest, RefusesAnUnknownCertificate) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    EXPECT_THAT(Fetch({impostor.Url("/")}).error, testing::HasSubstr("certificate"));
    EXPECT_THAT(impostor.Requests(), testing::IsEmpty());
}

TEST_F(HttpClientTest, SendsNothingWhileOffline) {
    // The server is still reachable; the client must go by the device's reported state and not
    // even try.
    Device::Facts().reachability = NetworkReachability::None;
    EXPECT_EQ(Fetch({server.Url("/")}).result, HttpResult::ConnectionError);
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}
