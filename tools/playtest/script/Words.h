#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// Null unless the whole text is one finite number.
std::optional<float> ParseNumber(std::string_view text);

/// One line of a script, read from left to right. Blanks separate words except inside double quotes, and a word that
/// begins with # starts a comment. Whatever does not fit throws `PlayFailure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return next == words.size(); }

    /// `what` names the word in the complaint when it is missing.
    std::string Take(std::string_view what);
    float TakeSeconds();
    int TakeFinger();
    void TakeKeyword(std::string_view keyword);
    std::vector<std::string> TakeRest();
    void ExpectEnd() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

}  // namespace Playtest
