#pragma once

#include <string>
#include <string_view>

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Whether the first letter belongs to a script that runs from right to left.
bool StartsRightToLeft(std::u32string_view text);
