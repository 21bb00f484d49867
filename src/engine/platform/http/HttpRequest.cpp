/*
 * Looks up a response header by name; when a name occurs more than once, the first one wins.
 */
#include "engine/platform/http/HttpRequest.h"

#include <algorithm>

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // The unsigned parameter keeps std::tolower defined for bytes above 127.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return std::nullopt;
}
