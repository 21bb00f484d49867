#pragma once

#include <vector>

#include "engine/input/Touchscreen.h"
#include "engine/math/Random.h"

namespace Playtest {

/// Plays as a two-year-old does: taps, drags, pinches, a resting palm and the back key, often all at once.
/// It draws from a source of its own, so that its moves do not depend on the game's luck.
class Monkey {
public:
    static constexpr std::size_t MostFingers = 5;

    explicit Monkey(std::uint64_t seed) : random(seed) {}

    /// Reports what its fingers do in the next frame.
    void Act(float frameSeconds);
    void LetGo();

private:
    /// One finger's way from touch-down to lift.
    struct Stroke {
        Touchscreen::Contact contact;
        Vec2 from;
        Vec2 to;
        float seconds;
        float elapsed = 0;
    };

    void StartSomething();
    void Tap();
    void Drag();
    void Pinch();
    void RestPalm();
    void Start(Vec2 from, Vec2 to, float seconds);
    Vec2 AnyPoint();

    RandomSource random;
    std::vector<Stroke> strokes;
    Touchscreen::Contact nextContact = 100;  ///< Clear of the script's own fingers.
    float secondsToNextIdea = 0;
};

}  // namespace Playtest
