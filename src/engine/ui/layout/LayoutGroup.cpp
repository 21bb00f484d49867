/*
 * Supplies what the layout groups share: which children take part, where aligned content starts,
 * and how a child is placed. A derived `Arrange` gets its start from `AlignedStart`, then calls
 * `Put` for each item, one direction at a time.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutItem.h"

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<UiElement>();
    type.Field("padding", &LayoutGroup::padding);
    type.Field("spacing", &LayoutGroup::spacing);
    type.Property("alignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

void LayoutGroup::SetChildAlignment(Alignment newAlignment) {
    alignment = newAlignment;
    InvalidateLayout();
}

std::vector<Ref<RectTransform>> LayoutGroup::Items() const {
    std::vector<Ref<RectTransform>> items;
    for (const Transform& child : GetTransform().Children()) {
        const Ref<RectTransform> rect = child.GetComponent<RectTransform>();
        if (rect && child.GetObject().IsActiveSelf() && !LayoutItem::IsIgnored(*rect)) items.push_back(rect);
    }
    return items;
}

float LayoutGroup::AlignedStart(Dimension dimension, float size) const {
    const Vec2 fraction = ToFraction(alignment);
    // The fraction counts from the bottom but the start from the top, so it is turned over: with
    // 200 to spare, `Top` starts at 0 and `Bottom` at 200. Content larger than the room gives a
    // negative start, unless it is aligned to the left or top.
    return (Room(dimension) - size) * (dimension == Horizontal ? fraction.x : 1 - fraction.y);
}

void LayoutGroup::Put(RectTransform& item, Dimension dimension, float start, float size) const {
    // Comes first, because the position below is measured from the parent's top left corner.
    item.SetAnchor(Anchor::TopLeft);
    item.SetSize(dimension, size);
    // Upwards is positive, so a top padding of 10, a start of 20 and a size of 30 put the low edge
    // at -60; a pivot of 0.5 then gives -45.
    const float lowEdge = dimension == Horizontal ? padding[0] + start : -(padding[3] + start + size);
    // Read back so that the other direction keeps its place.
    Vec2 position = item.AnchoredPosition();
    position[dimension] = lowEdge + size * item.Pivot()[dimension];
    item.SetAnchoredPosition(position);
}
