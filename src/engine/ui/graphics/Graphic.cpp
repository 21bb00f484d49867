/*
 * Registers what graphics share; `alpha` is a property because it is stored inside `color`.
 */
#include "engine/ui/graphics/Graphic.h"

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<UiElement>();
    type.Field("color", &Graphic::color);
    type.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    type.Field("takesTouches", &Graphic::takesTouches);
}
