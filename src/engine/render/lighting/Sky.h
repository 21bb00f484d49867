#pragma once

#include "engine/render/draw/DrawList.h"
#include "engine/render/lighting/Lighting.h"
#include "engine/render/resources/Texture.h"

/// The gradient, the stars and the moon: a backdrop fixed to the screen, behind everything else.
class Sky {
public:
    Sky();

    /// The target has been cleared to the light's `skyLow`, so only what lies above the horizon is drawn.
    void Collect(DrawList& list, const SceneLight& light);

private:
    void AddGradient(DrawList& list, const Lighting& lighting);
    void AddStars(DrawList& list, const SceneLight& light);
    void AddMoon(DrawList& list, float opacity, Vec2 position);

    Mesh gradient;
    AssetRef<Texture> star;
    AssetRef<Texture> sparkle;
    AssetRef<Texture> moon;
    AssetRef<Texture> glow;
};
