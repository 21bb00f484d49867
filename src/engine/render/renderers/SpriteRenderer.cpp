/*
 * Draws the sprite as one flat quad, skipped when there is no sprite, its colour is fully
 * transparent or its box is out of view.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/render/draw/DrawList.h"

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("size", &SpriteRenderer::size);
}

void SpriteRenderer::Collect(DrawList& list) {
    if (!sprite || GetColor().a <= 0 || !list.GetFrustum().Touches(WorldBounds())) return;
    // The picture's size is applied before the object's own matrix, so it stretches along the
    // object's axes.
    const Mat4 placement = GetTransform().LocalToWorld() * ComposeMatrix({}, Quat{}, {Size(), 1});
    list.Add(list.Quad(Settle(Finish::Flat(sprite->GetTexture().Get())), placement[3], Sorting()),
             Placement(placement, GetColor()));
}
