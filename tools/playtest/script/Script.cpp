/*
 * Turns a script into commands on construction and plays them in order in Run. Both go through
 * Blame, which catches a standard exception and throws it again with the script's name, the line's
 * number and its text in front. Lines that begin with the options mark become variants, and other
 * lines with words on them become commands.
 */
#include "playtest/script/Script.h"

#include <istream>

#include "playtest/Playthrough.h"
#include "playtest/script/PlayFailure.h"

namespace Playtest {
namespace {

constexpr std::string_view OptionsMark = "#!";

}  // namespace

template <class Work>
void Script::Blame(const Line& line, Work work) const {
    try {
        work();
    } catch (const std::exception& failure) {
        throw PlayFailure("{}:{}: {}\n  {}", name, line.number, line.text, failure.what());
    }
}

Script::Script(std::string name, std::istream& text) : name(std::move(name)) {
    for (Line line{.number = 1}; std::getline(text, line.text); ++line.number) Blame(line, [&] { Read(line); });
}

void Script::Read(Line line) {
    if (line.text.starts_with(OptionsMark)) {
        if (!lines.empty()) throw PlayFailure("options belong above the first command");
        variants.push_back(Words(line.text.substr(OptionsMark.size())).TakeRest());
        return;
    }
    Words words(line.text);
    // Blank and comment lines are dropped here, but the constructor has counted them, so the
    // numbers match the file.
    if (words.AtEnd()) return;
    line.command = ReadCommand(words);
    lines.push_back(std::move(line));
}

std::vector<std::string> Script::OptionsOf(int variant) const {
    if (variants.empty() && variant == 1) return {};
    if (variant < 1 || variant > std::ssize(variants)) throw PlayFailure("{} has no variant {}.", name, variant);
    return variants[variant - 1];
}

void Script::Run(Playthrough& game) const {
    Hand hand(game);
    for (const Line& line : lines) Blame(line, [&] { line.command(game, hand); });
    Blame({lines.empty() ? 1 : lines.back().number, "(the end)"}, [&] { game.Finish(); });
}

}  // namespace Playtest
