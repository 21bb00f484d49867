/*
 * Turns the callbacks for one followed pointer into reports on OnTouch. A press stores the pointer
 * and starts a timer; the gesture then normally ends in OnPointerUp, as a tap or long press, or in
 * OnEndDrag, as a drag or swipe. Both let go of the pointer before their closing reports, so a
 * listener that calls CancelDrag at that point finds nothing left to cancel. The live switches
 * decide which reports go out.
 */
#include "input/recognisers/TouchRecogniser.h"

#include "core/validation/EditorAttributes.h"

void TouchRecogniser::Describe(TypeBuilder<TouchRecogniser>& type) {
    using Self = TouchRecogniser;
    type.Property("isTappable", &Self::IsTappable, &Self::SetIsTappable);
    type.Property("isLongPressable", &Self::IsLongPressable, &Self::SetIsLongPressable);
    type.Property("isDraggable", &Self::IsDraggable, &Self::SetIsDraggable)
        .With(CGV::ExecuteOnChangedAttribute("ToggleOffSwiping"));
    type.Property("isSwipeable", &Self::IsSwipeable, &Self::SetIsSwipeable)
        .With(CGV::ExecuteOnChangedAttribute("ToggleOffDragging"));
    type.Field("OnTouch", &Self::OnTouch);
    type.Property("IsDragging", &Self::IsDragging);
    type.Operation("SetInteractive", &Self::SetInteractive);
    type.Operation("ToggleOffSwiping", &Self::ToggleOffSwiping);
    type.Operation("ToggleOffDragging", &Self::ToggleOffDragging);
}

void TouchRecogniser::SetInteractive(bool isInteractive) {
    // Cancelling comes first because OnEndDrag reads the live switches; with them already off, no
    // DragEnd or TouchEnd would go out.
    if (!isInteractive) CancelDrag();
    live = isInteractive ? storedSettings : TouchSettings();
}

void TouchRecogniser::CancelDrag() {
    if (touchData) OnEndDrag(*touchData);
}

void TouchRecogniser::SetIsDraggable(bool isOn) {
    live.IsDraggable = storedSettings.IsDraggable = isOn;
    // The nested call passes false and so makes no nested call of its own, which keeps the two
    // setters from recursing.
    if (isOn) SetIsSwipeable(false);
}

void TouchRecogniser::SetIsSwipeable(bool isOn) {
    live.IsSwipeable = storedSettings.IsSwipeable = isOn;
    if (isOn) SetIsDraggable(false);
}

void TouchRecogniser::OnPointerDown(PointerEvent& pointer) {
    if (touchData || !live.Any()) return;
    touchData = pointer;
    pointerDownTime = 0;
    pointerDownPosition = pointer.position;
    hasFiredLongPressBegin = false;
    Report(pointer, TouchReport::TouchBegin);
}

void TouchRecogniser::OnFrame() {
    if (!touchData) return;
    if (!touchData->isDragging && !hasFiredLongPressBegin && live.IsLongPressable &&
        pointerDownTime > TapAndSwipeDetectionTime) {
        hasFiredLongPressBegin = true;
        Report(touchData, TouchReport::LongPressBegin);
    }
    pointerDownTime += Time::DeltaTime();
}

void TouchRecogniser::OnPointerUp(PointerEvent& pointer) {
    if (touchData != &pointer || pointer.isDragging) return;
    touchData = nullptr;
    // Held for 0.25 s this is negative and means a tap; held for 0.5 s it gives a long press that
    // lasted 0.2 s.
    const float heldLonger = pointerDownTime - TapAndSwipeDetectionTime;
    if (heldLonger < 0 && live.IsTappable) Report(pointer, TouchReport::Tap, pointerDownTime);
    if (heldLonger >= 0 && live.IsLongPressable) Report(pointer, TouchReport::LongPressEnd, heldLonger);
    if (live.Any()) Report(pointer, TouchReport::TouchEnd);
}

void TouchRecogniser::OnBeginDrag(PointerEvent& pointer) {
    if (touchData != &pointer || !(live.IsDraggable || live.IsSwipeable)) return;
    if (hasFiredLongPressBegin && live.IsLongPressable) {
        Report(pointer, TouchReport::LongPressEnd, pointerDownTime - TapAndSwipeDetectionTime);
    }
    // A listener to LongPressEnd may have cancelled the gesture or switched dragging off, so both
    // are tested again. A swipe-only object also stops here, and keeps its pointer for OnEndDrag
    // to measure.
    if (!live.IsDraggable || touchData != &pointer) return;
    isDragging = true;
    Report(pointer, TouchReport::DragBegin);
    if (isDragging) HandleDragStarted();
}

void TouchRecogniser::OnEndDrag(PointerEvent& pointer) {
    if (touchData != &pointer) return;
    HandleDragStopped();
    touchData = nullptr;
    isDragging = false;
    if (live.IsDraggable) {
        Report(pointer, TouchReport::DragEnd, SqrDistance(pointerDownPosition, pointer.position));
    } else if (live.IsSwipeable && pointerDownTime <= TapAndSwipeDetectionTime) {
        CheckSwipe(pointer);
    }
    if (live.Any()) Report(pointer, TouchReport::TouchEnd);
}

void TouchRecogniser::CheckSwipe(PointerEvent& pointer) const {
    const Vec2 travel = pointer.position - pointerDownPosition, reach = glm::abs(travel);
    if (reach.x < SwipeThreshold && reach.y < SwipeThreshold) return;
    // The longer axis wins: a travel of (250, -220) is a SwipeRight of 250. A travel of (150, 150)
    // was refused above, since neither axis reaches 200.
    if (reach.y > reach.x)
        return Report(pointer, travel.y > 0 ? TouchReport::SwipeUp : TouchReport::SwipeDown, reach.y);
    Report(pointer, travel.x > 0 ? TouchReport::SwipeRight : TouchReport::SwipeLeft, reach.x);
}

/// It will not hear its pointer lift, and would wait for that for ever.
void TouchRecogniser::OnDeactivated() {
    HandleDragStopped();
    touchData = nullptr;
    isDragging = false;
}

void TouchRecogniser::OnAppFocus(bool hasFocus) {
    if (hasFocus || !touchData) return;
    // This closes a press that has not become a drag and clears touchData, which leaves CancelDrag
    // nothing to do. A drag passes through it untouched and is ended by CancelDrag.
    OnPointerUp(*touchData);
    CancelDrag();
}
