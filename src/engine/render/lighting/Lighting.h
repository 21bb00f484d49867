#pragma once

#include <vector>

#include "engine/math/Color.h"

template <class T>
class TypeBuilder;

/// The light and the sky at one time of day; by default the morning. Triples are amounts of light, and linear.
struct Lighting {
    static void Describe(TypeBuilder<Lighting>& type);

    static Lighting Evening();
    static Lighting Mix(const Lighting& from, const Lighting& to, float t);

    Vec3 towardSun{0.64f, 0.68f, -0.36f};
    Vec3 sun{0.80f, 0.67f, 0.42f};
    Vec3 skyLight{0.36f, 0.47f, 0.70f};     ///< On what faces up.
    Vec3 groundLight{0.74f, 0.60f, 0.46f};  ///< On what faces down.
    Vec3 rim{0.30f, 0.27f, 0.20f};
    Vec3 faceLight{1, 0.95f, 0.92f};
    float faceShare = 0.45f;  ///< How much of a face's light is `faceLight`.

    Color haze = Rgb(0xCDEAF2);
    float hazeStart = 28;  ///< Distances from the camera.
    float hazeEnd = 125;
    float hazeMax = 0.6f;

    Color skyTop = Rgb(0x4FB2F0);
    Color skyMiddle = Rgb(0x9ADAF8);
    Color skyLow = Rgb(0xFFF3D9);
    float stars = 0;  ///< Opacities.
    float moon = 0;
    float horizon = 0.66f;  ///< The fraction of the screen below which the sky is plain `skyLow`.
    Vec2 moonPosition{0.79f, 0.92f};

    Color cloudLit = Color::White;
    Color cloudShade = Rgb(0xCFE0F7);
    Color steamLit = Color::White;
    Color steamShade = Rgb(0xCFE0F7);

private:
    static constexpr Color Rgb(int hex) {
        return {(hex >> 16) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f};
    }
};

struct PointLight {
    Vec3 position;
    float reach = 1;
    Vec3 light;
};

/// All that lights one camera's picture.
struct SceneLight {
    Lighting lighting;
    std::vector<PointLight> lamps;
    float night = 0;  ///< 0 by day, 1 at evening.
    float time = 0;   ///< Seconds, for whatever shimmers.
};
