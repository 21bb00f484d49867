/*
 * Answers what a layout asks about a child: its size, its share of spare room, and whether to skip
 * it. The lookups take any rectangle, so a child without a `LayoutItem` has no share and is not
 * skipped.
 */
#include "engine/ui/layout/LayoutItem.h"

#include "engine/ui/layout/IMeasurable.h"

void LayoutItem::Describe(TypeBuilder<LayoutItem>& type) {
    type.Base<UiElement>();
    type.Field("width", &LayoutItem::width);
    type.Field("height", &LayoutItem::height);
    type.Field("flex", &LayoutItem::flex);
    type.Field("ignored", &LayoutItem::ignored);
}

float LayoutItem::PreferredSizeOf(const RectTransform& rect, Dimension dimension) {
    if (const Ref<LayoutItem> item = rect.GetComponent<LayoutItem>()) {
        // Each direction is optional by itself: an item with only a width still gets its height
        // from its content.
        if (const std::optional<float> wanted = dimension == Horizontal ? item->width : item->height) return *wanted;
    }
    const Ref<IMeasurable> content = rect.GetComponent<IMeasurable>();
    return content ? content->PreferredSize(dimension) : rect.Size()[dimension];
}

float LayoutItem::FlexOf(const RectTransform& rect) {
    const Ref<LayoutItem> item = rect.GetComponent<LayoutItem>();
    return item ? item->flex : 0;
}

bool LayoutItem::IsIgnored(const RectTransform& rect) {
    const Ref<LayoutItem> item = rect.GetComponent<LayoutItem>();
    return item && item->ignored;
}
