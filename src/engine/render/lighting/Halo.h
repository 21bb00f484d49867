#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Drawable.h"
#include "engine/render/resources/Texture.h"

/// The soft glow round a bulb or a window at evening. It lights nothing: a `Lamp` does that.
class Halo : public Drawable {
public:
    static void Describe(TypeBuilder<Halo>& type);

    void Collect(DrawList& list) override;

    float radius = 0.8f;
    Color color{1, 0.604f, 0.282f, 0.85f};
    bool alwaysOn = false;

private:
    AssetRef<Texture> picture = LoadAsset<Texture>("builtin/glow");
};
