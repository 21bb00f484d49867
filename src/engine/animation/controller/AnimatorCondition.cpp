/*
 * Parses written conditions into alternatives, each a list of tests that must all pass, and
 * evaluates them against parameters and the current state's clock. Splitting at "or" before "and"
 * is what makes "and" bind tighter. Names are hashed once while parsing, so evaluation compares
 * numbers and never looks at text.
 */
#include "engine/animation/controller/AnimatorCondition.h"

#include <functional>

#include "engine/animation/controller/Parsing.h"

using Detail::SplitTrimmed;

namespace {

// Gives each operator the same plain function type, so that a test can store a pointer to it.
template <class Operator>
bool Compare(float a, float b) {
    return Operator()(a, b);
}

// Two-character signs must come before "<" and ">". Otherwise "speed <= 3" would split at "<" and
// leave "= 3", which is not a number.
constexpr std::pair<std::string_view, bool (*)(float, float)> Comparisons[] = {
    {"<=", Compare<std::less_equal<>>},   {">=", Compare<std::greater_equal<>>}, {"==", Compare<std::equal_to<>>},
    {"!=", Compare<std::not_equal_to<>>}, {"<", Compare<std::less<>>},           {">", Compare<std::greater<>>}};

AnimatorId ParseName(std::string_view text) {
    // The letter is taken as unsigned because std::isalnum is undefined for negative values.
    const auto isNamePart = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    if (text.empty() || !std::ranges::all_of(text, isNamePart))
        throw DataError("expected a parameter, found '{}'", text);
    return text;
}

}  // namespace

float AnimatorSituation::Get(AnimatorId name) const {
    constexpr AnimatorId StateTime = "time", StateDone = "done";
    // These two names are taken by the state, so a parameter called `time` or `done` cannot be
    // reached from a condition.
    if (name == StateTime) return time;
    return name == StateDone ? float(isDone) : parameters.Get(name);
}

AnimatorCondition::AnimatorCondition(std::string_view text) {
    // The spaces belong to the separator, so a name such as `color` stays whole. An empty text
    // still gives one empty piece, which ParseTest rejects.
    for (const std::string_view alternative : SplitTrimmed(text, " or ")) {
        std::ranges::transform(SplitTrimmed(alternative, " and "), std::back_inserter(alternatives.emplace_back()),
                               ParseTest);
    }
}

bool AnimatorCondition::Holds(const AnimatorSituation& situation, AnimatorId trigger) const {
    const auto passes = [&](const Test& test) { return test.compare(situation.Get(test.name), test.operand); };
    return std::ranges::any_of(alternatives, [&](const std::vector<Test>& tests) {
        // For "jump and speed > 1 or isFalling", a trigger `jump` can satisfy only the first
        // alternative, even while `isFalling` is set.
        const bool counts = trigger == AnimatorId() || std::ranges::count(tests, trigger, &Test::name) > 0;
        return counts && std::ranges::all_of(tests, passes);
    });
}

AnimatorCondition::Test AnimatorCondition::ParseTest(std::string_view text) {
    constexpr std::string_view Not = "not ";
    if (text.starts_with(Not)) return {ParseName(text.substr(Not.size())), Compare<std::equal_to<>>};
    for (const auto& [sign, compare] : Comparisons) {
        const auto sides = SplitTrimmed(text, sign);
        if (sides.size() == 2) return {ParseName(sides[0]), compare, Detail::ParseNumber(sides[1])};
    }
    // A bare name passes for any value but 0, since the operand defaults to 0.
    return {ParseName(text), Compare<std::not_equal_to<>>};
}
