#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Letter case and white space are those of ASCII.
namespace Strings {

/// Keeps empty pieces: there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

/// All of the text but blanks round it must be the number. `T` is int, std::int64_t, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);
/// "True" or "False", as the game's log lines and stored texts have it.
inline const char* TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

/// Escapes everything but letters, digits and "-._~", for use inside an address.
std::string PercentEncode(std::string_view text);

}  // namespace Strings
