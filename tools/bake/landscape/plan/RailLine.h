#pragma once

#include "bake/frame/Yaml.h"
#include "engine/spline/Spline.h"

namespace Bake::Landscape {

/// One segment of track, from the `rails` key of a scene object.
struct RailLine {
    /// The middle of the rails lies this far above the bed.
    static constexpr float Lift = 0.2f;
    static constexpr float BedHalfWidth = 1.7f;

    static RailLine Read(const Yaml& rails);

    /// Through the middle of the rails: the curve that the game builds from nodes at its knots.
    Spline curve;
    bool isBridge = false;  ///< Leaves the ground below alone.
};

}  // namespace Bake::Landscape
