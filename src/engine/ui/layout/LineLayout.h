#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Puts its children one after another, each at its preferred size (see `LayoutItem`).
class LineLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

    float PreferredSize(Dimension dimension) const override;
    void Arrange(Dimension dimension) override;

protected:
    explicit LineLayout(Dimension direction) : direction(direction) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Dimension dimension);
    /// The length that an item needs before any spare room is shared out.
    float BaseLength(const RectTransform& item) const;
    float Length(std::span<const Ref<RectTransform>> items) const;

    Dimension direction;
    bool stretches = false;  ///< Children are as wide as a column, or as high as a row.
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Horizontal) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Vertical) {}
};
