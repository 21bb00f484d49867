#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/resources/Sprite.h"

/// A flat, unlit picture in its object's x-y plane, the right way round when seen along +z.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Bounds LocalBounds() const override { return Bounds::FromCenter({}, {Size(), 0}); }
    void Collect(DrawList& list) override;

    AssetRef<Sprite> sprite;
    std::optional<Vec2> size;  ///< In place of the sprite's own.

private:
    Vec2 Size() const { return size.value_or(sprite ? sprite->WorldSize() : Vec2{}); }
};
