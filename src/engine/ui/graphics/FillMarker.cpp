/*
 * Each late frame, moves its anchors to where the parent bar's fill ends.
 */
#include "engine/ui/graphics/FillMarker.h"

#include "engine/ui/graphics/Image.h"

void FillMarker::Describe(TypeBuilder<FillMarker>& type) {
    type.Base<UiElement>();
    type.Field("inset", &FillMarker::inset);
}

void FillMarker::OnLateFrame() {
    const Image& bar = *GetTransform().Parent()->GetComponent<Image>();
    // An inset of 10 on a bar 200 wide is a margin of 0.05, so a full bar holds the marker at
    // 0.95.
    const float margin = InverseLerp(0, bar.GetRectTransform().Size().x, inset);
    const Vec2 end(Clamp(bar.FillAmount(), margin, 1 - margin), 0.5f);
    if (RectTransform& rect = GetRectTransform(); rect.AnchorMin() != end) rect.SetAnchors(end, end);
}
