/*
 * Lays items out in a single line: along `direction` one follows another, and across it each is
 * sized and aligned by itself. `PreferredSize` and `ArrangeAlong` both take their total from
 * `Length`, so the size asked for and the size laid out agree.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/ui/layout/LayoutItem.h"

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("stretches", &LineLayout::stretches);
}

float LineLayout::PreferredSize(Dimension dimension) const {
    if (dimension == direction) return Padded(dimension, Length(Items()));
    float largest = 0;
    for (const auto& item : Items()) largest = std::max(largest, LayoutItem::PreferredSizeOf(*item, dimension));
    return Padded(dimension, largest);
}

void LineLayout::Arrange(Dimension dimension) {
    if (dimension == direction) return ArrangeAlong();
    ArrangeAcross(dimension);
}

void LineLayout::ArrangeAlong() {
    const std::vector<Ref<RectTransform>> items = Items();
    float totalFlex = 0;
    for (const auto& item : items) totalFlex += LayoutItem::FlexOf(*item);
    const float length = Length(items);
    // Items that flex count as 0 in `length` and share what the fixed ones leave. With room 300,
    // spacing 10, a fixed item of 100 and flexes of 1 and 2, `length` is 120, so the shares are 60
    // and 120. Too little room gives 0, not negative sizes.
    const float sparePerFlex = totalFlex > 0 ? std::max(Room(direction) - length, 0.0f) / totalFlex : 0;

    float start = AlignedStart(direction, length + sparePerFlex * totalFlex);
    for (const auto& item : items) {
        const float size = BaseLength(*item) + sparePerFlex * LayoutItem::FlexOf(*item);
        Put(*item, direction, start, size);
        start += size + Spacing()[direction];
    }
}

void LineLayout::ArrangeAcross(Dimension dimension) {
    for (const auto& item : Items()) {
        const float size = stretches ? Room(dimension) : LayoutItem::PreferredSizeOf(*item, dimension);
        Put(*item, dimension, AlignedStart(dimension, size), size);
    }
}

float LineLayout::BaseLength(const RectTransform& item) const {
    return LayoutItem::FlexOf(item) > 0 ? 0 : LayoutItem::PreferredSizeOf(item, direction);
}

float LineLayout::Length(std::span<const Ref<RectTransform>> items) const {
    float length = 0;
    for (const auto& item : items) length += BaseLength(*item) + Spacing()[direction];
    // The loop adds a spacing after the last item too, which comes off here. No items must give 0,
    // not minus one spacing.
    return items.empty() ? 0 : length - Spacing()[direction];
}
