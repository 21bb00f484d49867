#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/Commands.h"

namespace Playtest {

/// A playthrough script. All of it is read first, so a slip in its last line costs no playing time.
/// Every failure is a `PlayFailure` that begins with the script's name and line.
class Script {
public:
    Script(std::string name, std::istream& text);

    /// The words of one of the leading `#!` lines, counted from 1. A script without any has one variant, with none.
    std::vector<std::string> OptionsOf(int variant) const;

    void Run(Playthrough& game) const;

private:
    struct Line {
        int number;
        std::string text;
        Command command;
    };

    void Read(Line line);
    template <class Work>
    void Blame(const Line& line, Work work) const;

    std::string name;
    std::vector<std::vector<std::string>> variants;
    std::vector<Line> lines;
};

}  // namespace Playtest
