#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class HttpMethod { Get, Head, Post };

/// A file in a multipart form.
struct HttpFormFile {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

struct HttpRequest {
    std::string url;  ///< http or https.
    HttpMethod method = HttpMethod::Get;
    std::vector<HttpFormFile> form;  ///< What a POST sends.
    /// Real seconds for the whole exchange; 0 for no limit. A connection that falls silent times out regardless.
    float timeout = 0;
    /// Streams the body into this file instead of memory. A failed or cancelled transfer leaves no file.
    std::filesystem::path saveTo;
    std::uint64_t maxBytes = std::uint64_t{64} << 20;
};

enum class HttpResult { Success, ConnectionError, TimedOut, ErrorStatus, TooLarge, CannotSave, Cancelled };

struct HttpResponse {
    bool Succeeded() const { return result == HttpResult::Success; }
    /// The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;

    HttpResult result = HttpResult::Cancelled;
    std::string error;  ///< For the log; empty on success.
    int status = 0;     ///< 0 when the server never answered. Only 200 to 299 are a success.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};
