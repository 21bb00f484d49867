#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Drawable.h"
#include "engine/render/resources/Texture.h"

/// The soft shadow under something that moves. It lies in its object's x-z plane.
class ShadowPatch : public Drawable {
public:
    static void Describe(TypeBuilder<ShadowPatch>& type);

    void Collect(DrawList& list) override;

    Vec2 size{1.4f};           ///< Along x and z.
    Vec3 offset{0, 0.03f, 0};  ///< A little above the ground, which would otherwise show through.
    Color color{0.161f, 0.122f, 0.259f, 0.5f};

private:
    AssetRef<Texture> picture = LoadAsset<Texture>("builtin/patch");
};
