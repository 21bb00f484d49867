#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/layout/IMeasurable.h"

/// Base of the components that place their object's children, from left to right and from the top down.
class LayoutGroup : public UiElement, public IMeasurable {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// Where the children lie when they leave room.
    Alignment ChildAlignment() const { return alignment; }
    void SetChildAlignment(Alignment newAlignment);
    /// Between neighbours.
    Vec2 Spacing() const { return spacing; }

    /// The active children that it places.
    std::vector<Ref<RectTransform>> Items() const;
    virtual void Arrange(Dimension dimension) = 0;

    void OnActivated() override { InvalidateLayout(); }

protected:
    float Padded(Dimension dimension, float size) const { return size + PaddingSize(padding)[dimension]; }
    /// Inside the padding.
    float Room(Dimension dimension) const { return GetRectTransform().Size()[dimension] - Padded(dimension, 0); }
    /// How far from the room's left or top edge something of that size starts when aligned.
    float AlignedStart(Dimension dimension, float size) const;
    /// `start` counts from the room's left or top edge.
    void Put(RectTransform& item, Dimension dimension, float start, float size) const;

private:
    Padding padding;
    Vec2 spacing;
    Alignment alignment = Alignment::Center;
};
