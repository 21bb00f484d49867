#pragma once

/// How a surface answers light.
enum class Shading {
    Paint,
    Ground,  ///< Without highlight, rim or glow.
    Face,    ///< Evenly lit, so that it reads from every side.
    Cloud,   ///< A ramp between two colours, without haze.
    Steam,   ///< Like a cloud, but it catches the lamps at evening.
    Unlit,
};

enum class Blend {
    Opaque,
    Alpha,
    Screen,  ///< Only ever brightens.
};
