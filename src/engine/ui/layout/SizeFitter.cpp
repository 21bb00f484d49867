/*
 * Sets the element's own rectangle to the size that `LayoutItem` prefers for it, leaving a
 * dimension alone when its flag is off.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/ui/layout/LayoutItem.h"

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type) {
    type.Base<UiElement>();
    type.Field("fitsWidth", &SizeFitter::fitsWidth);
    type.Field("fitsHeight", &SizeFitter::fitsHeight);
}

void SizeFitter::Fit(Dimension dimension) {
    if (!(dimension == Horizontal ? fitsWidth : fitsHeight)) return;
    RectTransform& rect = GetRectTransform();
    rect.SetSize(dimension, LayoutItem::PreferredSizeOf(rect, dimension));
}
