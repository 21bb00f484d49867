#pragma once

#include "engine/animation/AnimatorParameters.h"

/// What a condition can ask about.
struct AnimatorSituation {
    /// `time` and `done` are the current state's; any other name is a parameter.
    float Get(AnimatorId name) const;

    const AnimatorParameters& parameters;
    float time = 0;
    bool isDone = false;
};

/// As in "isWalking and not isSleeping or speed > 0.5", where `and` binds tighter. The default one never holds.
class AnimatorCondition {
public:
    AnimatorCondition() = default;
    /// Throws `DataError`.
    explicit AnimatorCondition(std::string_view text);

    bool IsEmpty() const { return alternatives.empty(); }
    /// Given a `trigger`, only alternatives that name it count.
    bool Holds(const AnimatorSituation& situation, AnimatorId trigger = {}) const;

private:
    using Comparison = bool (*)(float, float);

    struct Test {
        AnimatorId name;
        Comparison compare;
        float operand = 0;
    };

    static Test ParseTest(std::string_view text);

    std::vector<std::vector<Test>> alternatives;
};
