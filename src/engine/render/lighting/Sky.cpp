/*
 * Builds the backdrop anew at each call: a gradient mesh, then stars and a moon made of textured
 * squares. Places are fractions of the screen, which the view's PlaneAt carries to a plane at some
 * share of the way to the far plane. Stars and moon share one sorting layer, where the order
 * numbers rank them: big stars, small ones, the moon's glow, the moon.
 */
#include "engine/render/lighting/Sky.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/math/Random.h"

namespace {

constexpr int SkyLayer = -1000;
constexpr int StarCount = 64;
constexpr int BigStarCount = 14;
constexpr Color Starlight{1, 0.93f, 0.71f};
constexpr Color MoonGlow{1, 0.88f, 0.69f};
// Fractions of the way to the far plane.
constexpr float GradientDepth = 0.98f;
constexpr float PictureDepth = 0.9f;
// Sizes are fractions of the screen's height.
constexpr float MoonSize = 0.088f;
constexpr float MoonGlowSize = 0.32f;

void AddPicture(DrawList& list, const Finish& finish, int order, Vec2 position, float size, float degrees,
                Color color) {
    // Across, places count in screen widths but sizes in heights, hence the division: at an aspect
    // of 2, a size of 0.1 spans 0.05 of the width. The tilt is applied before this, or tilted
    // pictures would be skewed.
    const Mat4 squareOnScreen = ComposeMatrix(Vec3(position, 0), Quat{}, {1 / list.View().aspect, 1, 1});
    const Mat4 placement =
        list.View().PlaneAt(PictureDepth) * squareOnScreen * ComposeMatrix({}, FromEuler(0, 0, degrees), Vec3(size));
    list.Add(list.Quad(finish, placement[3], {SkyLayer, order}), Placement(placement, color));
}

}  // namespace

Sky::Sky()
    : star(LoadAsset<Texture>("builtin/star")),
      sparkle(LoadAsset<Texture>("builtin/sparkle")),
      moon(LoadAsset<Texture>("builtin/moon")),
      glow(LoadAsset<Texture>("builtin/glow")) {}

void Sky::Collect(DrawList& list, const SceneLight& light) {
    AddGradient(list, light.lighting);
    if (light.lighting.stars > 0) AddStars(list, light);
    if (light.lighting.moon > 0) AddMoon(list, light.lighting.moon, light.lighting.moonPosition);
}

void Sky::AddGradient(DrawList& list, const Lighting& lighting) {
    MeshData bands;
    const auto addRow = [&](float height, Color color) {
        for (const float x : {-0.01f, 1.01f})
            bands.vertices.push_back({.position = {x, height, 0}, .albedo = ToAlbedo(color)});
    };
    // Each row adds two vertices, left then right, so the quads below join 0 and 1 to 2 and 3, and
    // those to 4 and 5. A horizon of 0.66 puts the middle row at about 0.82.
    addRow(lighting.horizon, lighting.skyLow);
    addRow(Lerp(lighting.horizon, 1, 0.47f), lighting.skyMiddle);
    addRow(1.01f, lighting.skyTop);
    bands.AddQuad(0, 2, 3, 1);
    bands.AddQuad(2, 4, 5, 3);
    // The list is given a pointer to the mesh, which is why it is a member and not a local.
    gradient.SetData(std::move(bands));
    list.Add({.mesh = &gradient, .indices = gradient.AllIndices(), .finish = {Shading::Unlit}, .depth = Infinity},
             Placement(list.View().PlaneAt(GradientDepth), Color::White));
}

void Sky::AddStars(DrawList& list, const SceneLight& light) {
    constexpr float GoldenStep = 0.618034f;  // Spreads them evenly without a pattern.
    // The fixed seed gives the same stars at each call, as long as the draws keep their number and
    // order.
    RandomSource random(7);
    for (int i = 0; i < StarCount; ++i) {
        const bool big = i < BigStarCount;
        const float x = Repeat(0.11f + GoldenStep * static_cast<float>(i), 1);
        const Vec2 position(x, random.Range(Lerp(light.lighting.horizon, 1, 0.5f), 0.98f));
        const float twinkle = 1 + 0.15f * std::sin(light.time * random.Range(1.0f, 2.5f) + static_cast<float>(i));
        const float size = (big ? random.Range(0.02f, 0.03f) : random.Range(0.008f, 0.014f)) * twinkle;
        const float tilt = random.Range(-20.0f, 20.0f);
        // A star behind the moon is skipped only after all its draws, or the stars that follow
        // would change.
        if (light.lighting.moon > 0 && Distance(position, light.lighting.moonPosition) < MoonSize * 0.7f) continue;
        AddPicture(list, Finish::Flat(big ? star.Get() : sparkle.Get()), big ? -1 : 0, position, size, tilt,
                   Starlight.WithAlpha(light.lighting.stars));
    }
}

void Sky::AddMoon(DrawList& list, float opacity, Vec2 position) {
    AddPicture(list, Finish::Flat(glow.Get(), Blend::Screen), 1, position, MoonGlowSize, 0,
               MoonGlow.WithAlpha(0.35f * opacity));
    AddPicture(list, Finish::Flat(moon.Get()), 2, position, MoonSize, 0, Color::White.WithAlpha(opacity));
}
