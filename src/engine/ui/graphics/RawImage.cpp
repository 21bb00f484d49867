/*
 * Draws a chosen part of a texture as one tinted quad over its rectangle.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/draw/CanvasMesh.h"

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::texture);
    type.Field("uvRect", &RawImage::uvRect);
}

void RawImage::Draw(CanvasMesh& mesh) {
    if (!texture) return;
    // The whole texture is clamped, so filtering does not bring in the opposite edge at its
    // borders.
    const CanvasPaint paint{.texture = texture.Get(), .repeats = uvRect != WholeTexture};
    mesh.AddQuad(paint, {GetRectTransform().GetRect(), uvRect}, GetColor());
}
