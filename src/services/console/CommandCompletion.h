#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Letter case never matters here.
namespace CommandCompletion {

/// The names that begin with `text`; none when it is empty.
std::vector<std::string> PotentialMatches(const std::vector<std::string>& names, std::string_view text);

/// The longest beginning that all the names share, spelt as in the first.
std::string ClosestPartialMatch(const std::vector<std::string>& names);

}  // namespace CommandCompletion
