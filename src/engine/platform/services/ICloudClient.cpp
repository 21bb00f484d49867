/*
 * Converts the text of a remote value to a bool, an integer or a real number.
 */
#include "engine/platform/services/ICloudClient.h"

#include <charconv>

namespace {

template <class Number>
Number Parse(const std::string& text) {
    Number number = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be used up: "12" gives 12, but "12abc" gives 0. A number out of range
    // leaves the initial 0 in place.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

bool RemoteValue::AsBool() const { return text == "true" || text == "True" || text == "1"; }

std::int64_t RemoteValue::AsInteger() const { return Parse<std::int64_t>(text); }

double RemoteValue::AsReal() const { return Parse<double>(text); }
