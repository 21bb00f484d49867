/*
 * Finds the names that a typed beginning could stand for, and how far they agree.
 */
#include "services/console/CommandCompletion.h"

#include "engine/base/Strings.h"

namespace {

bool BeginsWith(std::string_view name, std::string_view beginning) {
    // A name shorter than the beginning is cut to its own length, and so compares as different.
    return Strings::EqualIgnoringCase(name.substr(0, beginning.size()), beginning);
}

}  // namespace

std::vector<std::string> CommandCompletion::PotentialMatches(const std::vector<std::string>& names,
                                                             std::string_view text) {
    std::vector<std::string> matches = names;
    std::erase_if(matches, [&](const std::string& name) { return text.empty() || !BeginsWith(name, text); });
    return matches;
}

std::string CommandCompletion::ClosestPartialMatch(const std::vector<std::string>& names) {
    std::string shared = names.empty() ? "" : names.front();
    // Shortens the first name from its end until each name begins with it: "clear" and "close"
    // leave "cl". The loop stops at the latest when nothing is left, since every name begins with
    // that.
    for (const std::string& name : names) {
        while (!BeginsWith(name, shared)) shared.pop_back();
    }
    return shared;
}
