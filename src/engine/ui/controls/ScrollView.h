#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/controls/ScrollMotion.h"

/// Lets fingers slide `content` about within its parent, the view. Put a `RectMask` and a `TouchArea` beside it.
class ScrollView : public UiElement,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Ref<RectTransform> Content() const { return content; }

    /// 0 with the content's left or bottom end in view, 1 with its other end; beyond those while it is stretched.
    /// Always 0 along a direction in which the content fits.
    Vec2 NormalizedPosition() const;
    /// These bring the layout up to date first, and stop the content along that direction.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Dimension dimension, float position);

    /// Canvas units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    void OnPotentialDrag(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    /// May be called to let go early.
    void OnEndDrag(PointerEvent&) override { grip.reset(); }
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    bool Scrolls(Dimension dimension) const { return dimension == Horizontal ? horizontal : vertical; }
    ScrollMotion Motion() const { return {ends, springTime, glide}; }
    ScrollRange RangeOf(Dimension dimension) const;
    Vec2 Position() const { return content->GetTransform().LocalPosition(); }
    void MoveTo(Dimension dimension, float position);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = false;
    ScrollEnds ends = ScrollMotion().ends;
    float springTime = ScrollMotion().springTime;
    float glide = ScrollMotion().glide;

    std::optional<Vec2> grip;  ///< While dragged: the content's position from the finger's, in the view.
    Vec2 velocity;
    Vec2 lastPosition;
};
