/*
 * Turns an image's rectangle, sprite and fill into shapes on the canvas mesh. `Draw` settles the
 * area and the paint, then sends a clockwise fill out as one fan and leaves the rest to
 * `DrawFromLeft`, which adds one quad or the pieces of a sliced picture.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/draw/CanvasMesh.h"

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("slice", &Image::slice);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("coversArea", &Image::coversArea);
    type.Field("fill", &Image::fill);
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Property("dissolve", &Image::Dissolve, &Image::SetDissolve);
}

void Image::Draw(CanvasMesh& mesh) {
    const AssetRef<Sprite>& shown = ShownSprite();
    Rect area = GetRectTransform().GetRect();
    if (fillAmount == 0 || dissolve == 1 || area.width <= 0 || area.height <= 0) return;
    if (shown && preserveAspect) area = FitInside(area, shown->Size(), GetRectTransform().Pivot());

    const CanvasPaint paint{.texture = shown ? shown->GetTexture().Get() : nullptr, .dissolve = dissolve};
    // The fan takes the whole picture, so `slice` and `coversArea` have no effect on a clockwise
    // fill.
    if (fill == ImageFill::Clockwise) return mesh.AddFan(paint, area, ClockSweep(fillAmount), GetColor());
    DrawFromLeft(mesh, paint, area);
}

/// A sliced picture gets shorter and keeps its end; a whole one is cut off.
void Image::DrawFromLeft(CanvasMesh& mesh, const CanvasPaint& paint, Rect area) const {
    if (paint.texture && coversArea) {
        // Area and `uv` are narrowed alike: at a fill of 0.5 both lose their right half, so the
        // picture is cut and not squeezed.
        PictureQuad cover = CoverArea(area, ShownSprite()->Size(), GetRectTransform().Pivot());
        cover.area.width *= fillAmount;
        cover.uv.width *= fillAmount;
        return mesh.AddQuad(paint, cover, GetColor());
    }
    area.width *= fillAmount;
    if (!paint.texture || slice == Padding()) return mesh.AddQuad(paint, {area, {0, 0, fillAmount, 1}}, GetColor());
    // Brings the sprite to the units of `slice`: 64 pixels across count as 32.
    for (const PictureQuad& piece : Slice(area, ShownSprite()->Size() / PixelsPerUnit, slice)) {
        mesh.AddQuad(paint, piece, GetColor());
    }
}
