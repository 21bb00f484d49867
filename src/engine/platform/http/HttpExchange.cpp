/*
 * Runs one HTTP exchange through libcurl and blocks the calling thread until it ends. The
 * constructor of CurlTransfer turns the request into options; its Run then performs the transfer,
 * closes the file, reads status and headers, and lets Judge pick the result from what these steps
 * left behind. Body bytes arrive through Receive, which updates the shared counters and passes the
 * bytes to the file or to memory.
 */
#include "engine/platform/http/HttpExchange.h"

#include <cmath>
#include <fstream>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace Detail {
namespace {

// These are long because curl_easy_setopt is variadic and reads numeric options as long;
// curl_multi_poll takes a plain int.
constexpr long MaxRedirects = 5;
constexpr long SilenceSeconds = 30;
constexpr int CancelCheckMilliseconds = 20;

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// One exchange as libcurl runs it. Certificates and host names are checked, which is libcurl's default.
class CurlTransfer {
public:
    explicit CurlTransfer(HttpExchange& exchange) : exchange(exchange) {
        SetAddress();
        SetLimits();
        SetMethod();
        Set(CURLOPT_WRITEDATA, this);
        // The unary plus turns the lambda into a function pointer, which a variadic call needs.
        // Returning 0 for a chunk that has bytes makes libcurl stop with CURLE_WRITE_ERROR.
        Set(
            CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* self) -> std::size_t {
                return static_cast<CurlTransfer*>(self)->Receive({data, size}) ? size : 0;
            });
    }

    void Run() {
        if (SavesToFile()) file.open(request.saveTo, std::ios::binary);
        // A stream that was never opened still tests true, so only a failed open skips the
        // transfer.
        const CURLcode code = file ? Perform() : CURLE_WRITE_ERROR;
        // Closing flushes the last bytes, and a failure there sets the stream's fail state, so
        // this has to come before Judge tests the file.
        if (file.is_open()) file.close();
        ReadStatusAndHeaders();
        std::tie(response.result, response.error) = Judge(code);

        std::error_code ignored;
        if (!response.Succeeded() && std::filesystem::is_regular_file(request.saveTo, ignored)) {
            std::filesystem::remove(request.saveTo, ignored);
        }
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    bool SavesToFile() const { return !request.saveTo.empty(); }

    void SetAddress() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // An address starting with "http:" may be redirected to either scheme, others only to
        // https, so an encrypted exchange does not go on in the clear.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
    }

    void SetLimits() {
        // Without this libcurl may use signals for timeouts, which does not suit a transfer on a
        // thread of its own.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Rounding up keeps a tiny limit from becoming 0, which means no limit: 0.0004 seconds
        // gives 1 ms, not 0.
        Set(CURLOPT_TIMEOUT_MS, long(std::ceil(request.timeout * 1000)));
        Set(CURLOPT_CONNECTTIMEOUT, SilenceSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    }

    void SetMethod() {
        if (request.method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
        if (request.method != HttpMethod::Post) return;
        for (const HttpFormFile& item : request.form) {
            curl_mimepart* part = curl_mime_addpart(form.get());
            curl_mime_name(part, item.field.c_str());
            curl_mime_filename(part, item.fileName.c_str());
            curl_mime_type(part, item.contentType.c_str());
            curl_mime_data(part, item.bytes.data(), item.bytes.size());
        }
        // libcurl does not copy the form, so it is a member that lives as long as the transfer.
        Set(CURLOPT_MIMEPOST, form.get());
    }

    // Drives the transfer through a multi handle so that isCancelled is looked at even while no
    // data arrives, at the latest after each 20 ms wait.
    CURLcode Perform() {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        curl_multi_add_handle(multi.get(), easy.get());
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !exchange.isCancelled) {
            curl_multi_poll(multi.get(), nullptr, 0, CancelCheckMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
        // There is no message when the loop ended early. The code is copied out here because the
        // message does not outlive the removal of the handle.
        const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy.get());
        return code;
    }

    bool Receive(std::string_view bytes) {
        curl_off_t announced = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // An unknown length is reported as -1; without the clamp it would turn into a huge
        // unsigned number and count as too large.
        exchange.announcedBytes = std::max<curl_off_t>(announced, 0);
        exchange.receivedBytes += bytes.size();
        if (IsTooLarge()) return false;
        if (SavesToFile()) return bool(file << bytes);
        response.body += bytes;
        return true;
    }

    // A body of exactly maxBytes passes. The announced length lets Receive refuse a large body at
    // its first chunk.
    bool IsTooLarge() const {
        return exchange.receivedBytes > request.maxBytes || exchange.announcedBytes > request.maxBytes;
    }

    void ReadStatusAndHeaders() {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        // Asks for the headers of the last request, so those of the redirects before it are left
        // out.
        constexpr int LastRedirect = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy.get(), CURLH_HEADER, LastRedirect, header))) {
            response.headers.emplace_back(header->name, header->value);
        }
    }

    // The order matters. Cancelling, a failed write and an oversized body all end the transfer
    // with an error code, so they are tested before the code itself, which would report them as a
    // ConnectionError.
    std::pair<HttpResult, std::string> Judge(CURLcode code) const {
        if (exchange.isCancelled) return {HttpResult::Cancelled, "Cancelled"};
        if (!file) return {HttpResult::CannotSave, "Cannot write " + request.saveTo.string()};
        if (IsTooLarge()) return {HttpResult::TooLarge, fmt::format("More than {} bytes", request.maxBytes)};
        if (code == CURLE_OPERATION_TIMEDOUT) return {HttpResult::TimedOut, curl_easy_strerror(code)};
        if (code != CURLE_OK) return {HttpResult::ConnectionError, curl_easy_strerror(code)};
        if (response.status / 100 != 2) return {HttpResult::ErrorStatus, fmt::format("HTTP {}", response.status)};
        return {HttpResult::Success, ""};
    }

    HttpExchange& exchange;
    const HttpRequest& request = exchange.request;
    HttpResponse& response = exchange.response;
    // Must be declared before the form, which is created from this handle.
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    Owned<curl_mime, curl_mime_free> form{curl_mime_init(easy.get())};
    std::ofstream file;
};

}  // namespace

void HttpExchange::Run() {
    // A static local is initialised once even when several threads arrive together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The temporary is destroyed at the end of this statement, so the response is complete and the
    // handles are released before isDone hands the response over.
    CurlTransfer(*this).Run();
    isDone = true;
}

}  // namespace Detail
