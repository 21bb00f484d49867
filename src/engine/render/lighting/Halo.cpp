/*
 * Adds one glow that faces the camera, its opacity following the night unless it is always on.
 */
#include "engine/render/lighting/Halo.h"

#include "engine/render/Graphics.h"
#include "engine/render/draw/DrawList.h"

void Halo::Describe(TypeBuilder<Halo>& type) {
    type.Field("radius", &Halo::radius);
    type.Field("color", &Halo::color);
    type.Field("alwaysOn", &Halo::alwaysOn);
}

void Halo::Collect(DrawList& list) {
    const float opacity = color.a * (alwaysOn ? 1 : Graphics::Get().Night());
    // Column 1 is the object's y axis in the world, so its length is the scale: a radius of 0.8
    // scaled by 2 becomes 1.6.
    const float worldRadius = radius * Length(GetTransform().LocalToWorld()[1]);
    const Vec3 center = GetTransform().Position();
    if (opacity <= 0 || !list.GetFrustum().Touches(center, worldRadius)) return;

    // It floats in front of its bulb, which would otherwise cut it in half.
    const Vec3 position = MoveTowards(center, list.View().position, worldRadius);
    list.Add(list.Quad(Finish::Flat(picture.Get(), Blend::Screen), position),
             Placement(ComposeMatrix(position, list.View().rotation, Vec3(2 * worldRadius)), color.WithAlpha(opacity)));
}
