#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace Playtest {

/// Where a script puts a finger: "0.5,0.25" in fractions of the screen, or an object. An object stands for the middle
/// of its interface rectangle, else of its collider, else of what it shows.
class Target {
public:
    explicit Target(std::string text);

    /// In pixels, at this moment. Throws `PlayFailure` unless it is on screen.
    Vec2 ScreenPoint() const;

    /// Where a finger first comes down on it, as a child touches what they see: the screen point, unless something
    /// nearer covers that point of an object in the world, when it is the middle of what shows of its collider.
    Vec2 TouchPoint() const;

private:
    std::string text;
    std::optional<Vec2> fraction;
};

}  // namespace Playtest
