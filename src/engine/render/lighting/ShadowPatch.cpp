/*
 * Draws a flat tinted picture that follows its object's transform, unless it is out of the
 * camera's sight.
 */
#include "engine/render/lighting/ShadowPatch.h"

#include "engine/render/draw/DrawList.h"

namespace {

constexpr SortingKey UnderEverything{.layer = -100};

}  // namespace

void ShadowPatch::Describe(TypeBuilder<ShadowPatch>& type) {
    type.Field("size", &ShadowPatch::size);
    type.Field("offset", &ShadowPatch::offset);
    type.Field("color", &ShadowPatch::color);
}

void ShadowPatch::Collect(DrawList& list) {
    // The square is scaled first and then turned to lie flat, so the second part of `size` runs
    // along z.
    const Mat4 placement = GetTransform().LocalToWorld() * ComposeMatrix(offset, FromEuler(90, 0, 0), {size, 1});
    if (!list.GetFrustum().Touches(Bounds::FromCenter({}, {1, 1, 0}).Transformed(placement))) return;
    list.Add(list.Quad(Finish::Flat(picture.Get()), placement[3], UnderEverything), Placement(placement, color));
}
