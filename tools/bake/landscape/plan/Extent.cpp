/*
 * Sums two bent sine waves into one smooth ground pattern.
 */
#include "bake/landscape/plan/Extent.h"

namespace Bake::Landscape {

float Extent::Pattern(Vec2 point) const {
    const auto phaseAlongX = [&](float wavelength) {
        // A loop needs whole waves to join: at length 80, 17 becomes 80 / 5 = 16.
        if (isLoop) wavelength = Length() / std::max(Round(Length() / wavelength), 1.0f);
        return 2 * Pi * point.x / wavelength;
    };
    const float along = std::sin(phaseAlongX(11.4f) + 1.7f * std::sin(point.y / 2));
    const float across = std::sin(point.y * 0.8f + 1.3f * std::sin(phaseAlongX(17)));
    return 0.5f + (along + across) / 4;
}

}  // namespace Bake::Landscape
