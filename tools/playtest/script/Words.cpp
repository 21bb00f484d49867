/*
 * Cuts a script line into words on construction and then hands them out from left to right. `next`
 * marks the first word not yet taken; the Take methods move past a word before they judge it, so
 * one that is refused has been used up as well.
 */
#include "playtest/script/Words.h"

#include <charconv>
#include <cmath>

#include "playtest/script/PlayFailure.h"

namespace Playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

/// Takes the word at the front of `rest`.
std::string CutWord(std::string_view& rest) {
    std::string word;
    bool isQuoted = false;
    // Quotation marks only switch the meaning of blanks and are dropped themselves: `a"b c"d` is
    // the one word `ab cd`, and `""` is an empty word.
    for (; !rest.empty() && (isQuoted || Blanks.find(rest.front()) == Blanks.npos); rest.remove_prefix(1)) {
        if (rest.front() == '"') {
            isQuoted = !isQuoted;
        } else {
            word += rest.front();
        }
    }
    if (isQuoted) throw PlayFailure("a quotation mark is never closed");
    return word;
}

}  // namespace

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // `12s` stops short of the end and fails, while `inf` and `nan`, which from_chars accepts,
    // fail for not being finite.
    if (error != std::errc() || stop != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

Words::Words(std::string_view line) {
    for (;;) {
        // When only blanks are left the search gives npos, which min cuts to the whole length.
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        // Tested only where a word begins, so `a#b` stays one word.
        if (line.empty() || line.front() == '#') return;
        words.push_back(CutWord(line));
    }
}

std::string Words::Take(std::string_view what) {
    if (AtEnd()) throw PlayFailure("{} is missing", what);
    return words[next++];
}

float Words::TakeSeconds() {
    const std::string word = Take("the number of seconds");
    const std::optional<float> seconds = ParseNumber(word);
    if (!seconds || *seconds < 0) throw PlayFailure("'{}' is not a number of seconds", word);
    return *seconds;
}

int Words::TakeFinger() {
    const std::string word = Take("the finger");
    if (word.size() != 1 || word[0] < '0' || word[0] > '9') throw PlayFailure("'{}' is not a finger (0 to 9)", word);
    return word[0] - '0';
}

void Words::TakeKeyword(std::string_view keyword) {
    const std::string word = Take(fmt::format("'{}'", keyword));
    if (word != keyword) throw PlayFailure("'{}' stands where '{}' belongs", word, keyword);
}

std::vector<std::string> Words::TakeRest() {
    std::vector<std::string> rest;
    while (!AtEnd()) rest.push_back(words[next++]);
    return rest;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw PlayFailure("'{}' is one word too many", words[next]);
}

}  // namespace Playtest
