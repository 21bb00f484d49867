#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Pellimore::Configuration::Remote {

/// A date and time to the minute, as remote values give them: "HH:mm;yy:MM:dd".
struct RemoteDateTime {
    bool operator==(const RemoteDateTime&) const = default;

    int year = 0;  ///< In full.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

/// A remote value as the first of these that its text reads as: empty text, a date and time, a truth value, a
/// 32-bit integer, a float, and otherwise the text itself.
using RemoteValue = std::variant<std::string, RemoteDateTime, bool, int, float>;
using RemoteValues = std::map<std::string, RemoteValue>;

RemoteValue ParseRemoteValue(const std::string& text);
std::optional<RemoteDateTime> ParseRemoteDateTime(const std::string& text);
/// "String", "Boolean", "Int32", "Single" or "DateTime".
std::string TypeNameOf(const RemoteValue& value);
std::string ToText(const RemoteValue& value);

/// The `ConfigVar` elements wherever they stand, by their `Name` and `Value`; those without either are passed over.
/// Throws for a document that is not well-formed, or that names a key twice.
RemoteValues ParseRemoteConfigDocument(std::string_view document);

}  // namespace Pellimore::Configuration::Remote
