/*
 * Slides the content by writing its local position: from the finger while `grip` is set, otherwise
 * by coasting or springing back. `OnBeginDrag` notes the offset from finger to content, `OnDrag`
 * applies it, and the late frame measures speed during the drag and uses it up afterwards.
 * `RangeOf` gives the limits for all of this, and `MoveTo` does the writing.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/UiSystem.h"

namespace {

/// A flick's speed is the finger's over roughly this long.
constexpr float FlickSeconds = 0.06f;
/// Content as large as its view may measure a little larger through rounding.
constexpr float SmallestRange = 0.01f;

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<UiElement>();
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("ends", &ScrollView::ends);
    type.Field("springTime", &ScrollView::springTime);
    type.Field("glide", &ScrollView::glide);
    type.Property("normalizedPosition", &ScrollView::NormalizedPosition);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized;
    for (const Dimension dimension : {Horizontal, Vertical}) {
        const ScrollRange range = RangeOf(dimension);
        // Equal ends mean that the content fits; dividing by their difference would fail.
        if (range.highest == range.lowest) continue;
        // The scale runs against the position: in a range from -300 to 0, position -75 gives 0.25.
        normalized[dimension] = (range.highest - Position()[dimension]) / (range.highest - range.lowest);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Dimension dimension : {Horizontal, Vertical}) SetNormalizedPosition(dimension, position[dimension]);
}

void ScrollView::SetNormalizedPosition(Dimension dimension, float position) {
    // `RangeOf` reads sizes, so a pending layout change has to be applied first.
    UiSystem::Get().UpdateLayout();
    const ScrollRange range = RangeOf(dimension);
    // Unclamped, so a value outside 0 to 1 puts the content beyond its end.
    MoveTo(dimension, LerpUnclamped(range.highest, range.lowest, position));
    velocity[dimension] = 0;
}

void ScrollView::OnBeginDrag(PointerEvent& pointer) {
    if (const std::optional<Vec2> point = content->Parent()->ScreenToLocal(pointer.position))
        grip = Position() - *point;
    // Without this the first speed sample would include movement from before the drag.
    lastPosition = Position();
}

void ScrollView::OnDrag(PointerEvent& pointer) {
    const std::optional<Vec2> point = content->Parent()->ScreenToLocal(pointer.position);
    // The grip may have been let go early while the finger still drags.
    if (!grip || !point) return;
    for (const Dimension dimension : {Horizontal, Vertical}) {
        // The wanted position comes from the grip and not from the present position, so the
        // resistance past an end does not build up from one event to the next.
        if (Scrolls(dimension)) MoveTo(dimension, Motion().Drag((*point + *grip)[dimension], RangeOf(dimension)));
    }
}

void ScrollView::OnLateFrame() {
    const float deltaTime = Time::RealDeltaTime();
    // A step of no length would divide by zero below.
    if (deltaTime <= 0) return;
    if (grip) {
        // Blends in the newest speed by the frame's share of `FlickSeconds`: a frame of 0.015 s
        // counts for a quarter. A finger that rests before it lifts thus leaves little speed.
        velocity = Lerp(velocity, (Position() - lastPosition) / deltaTime, deltaTime / FlickSeconds);
        lastPosition = Position();
        return;
    }
    // Content that has just changed must have its new size before it is pulled into range.
    LayoutQueue::Get().Run();
    for (const Dimension dimension : {Horizontal, Vertical}) {
        if (!Scrolls(dimension)) continue;
        MoveTo(dimension, Motion().Coast(Position()[dimension], velocity[dimension], RangeOf(dimension), deltaTime));
    }
}

void ScrollView::OnDeactivated() {
    grip.reset();
    StopMovement();
}

ScrollRange ScrollView::RangeOf(Dimension dimension) const {
    const Rect view = content->Parent()->GetRect();
    const Rect rect = content->GetRect();
    const float scale = content->GetTransform().LocalScale()[dimension];
    // For a view from 0 to 100 and unscaled content from 0 to 300, `lowest` is -200 and `highest`
    // is 0.
    ScrollRange range{.lowest = view.Max()[dimension] - rect.Max()[dimension] * scale,
                      .highest = view.Min()[dimension] - rect.Min()[dimension] * scale,
                      .viewSize = view.Size()[dimension]};
    // Content smaller than the view rests on the side of its pivot.
    if (range.lowest > range.highest - SmallestRange) {
        // Here the ends come out swapped or nearly equal. Content from 0 to 60 in a view from 0 to
        // 100 gives 40 and 0, and a pivot of 0 picks 0, the left side. Both ends become that one
        // position.
        range.lowest = range.highest = Lerp(range.highest, range.lowest, content->Pivot()[dimension]);
    }
    return range;
}

void ScrollView::MoveTo(Dimension dimension, float position) {
    Transform& transform = content->GetTransform();
    Vec3 local = transform.LocalPosition();
    // Writes only a real change, so resting content does not touch its transform every frame.
    if (std::exchange(local[dimension], position) != position) transform.SetLocalPosition(local);
}
