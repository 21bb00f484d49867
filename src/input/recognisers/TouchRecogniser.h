#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneComponent.h"

enum class TouchReport {
    None,
    Tap,  ///< With the seconds held.
    DragBegin,
    DragUpdate,  ///< With the squared pixels moved.
    DragEnd,     ///< With the squared pixels from the press.
    LongPressBegin,
    LongPressEnd,  ///< With the seconds held since it began.
    SwipeUp,       ///< Swipes come with their length in pixels.
    SwipeDown,
    SwipeLeft,
    SwipeRight,
    ItemDraggedOn,
    ItemDraggedOff,
    TouchBegin,
    TouchEnd,
};

/// The pointer, which is null for an item report while none is followed; a value; and what happened.
using TouchReportEvent = SceneEvent<Ref<PointerEvent>, float, TouchReport>;

struct TouchSettings {
    bool Any() const { return IsTappable || IsLongPressable || IsDraggable || IsSwipeable; }

    bool IsTappable = false;
    bool IsLongPressable = false;
    bool IsDraggable = false;
    bool IsSwipeable = false;
};

/// Follows one pointer at a time on its object and reports its gestures. The two families in TouchInputs.h differ
/// only in when they report a drag's progress.
class TouchRecogniser : public SceneComponent,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    /// Seconds of game time: shorter is a tap or a swipe, longer a long press.
    static constexpr float TapAndSwipeDetectionTime = 0.3f;
    static constexpr float SwipeThreshold = 200;  ///< Pixels.

    static void Describe(TypeBuilder<TouchRecogniser>& type);

    /// Off ends the gesture under way and turns every switch off; on restores them.
    void SetInteractive(bool isInteractive);
    void CancelDrag();
    void TriggerItemDraggedOn(float value) { Report(touchData, TouchReport::ItemDraggedOn, value); }
    void TriggerItemDraggedOff(float value) { Report(touchData, TouchReport::ItemDraggedOff, value); }

    bool IsTappable() const { return live.IsTappable; }
    bool IsLongPressable() const { return live.IsLongPressable; }
    bool IsDraggable() const { return live.IsDraggable; }
    bool IsSwipeable() const { return live.IsSwipeable; }
    // These also set what `SetInteractive` restores. Turning dragging on turns swiping off, and the other way round.
    void SetIsTappable(bool isOn) { live.IsTappable = storedSettings.IsTappable = isOn; }
    void SetIsLongPressable(bool isOn) { live.IsLongPressable = storedSettings.IsLongPressable = isOn; }
    void SetIsDraggable(bool isOn);
    void SetIsSwipeable(bool isOn);

    /// The pointer that it follows, if any.
    Ref<PointerEvent> TouchData() const { return touchData; }
    bool IsDragging() const { return isDragging; }

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;

    TouchReportEvent OnTouch;

protected:
    void ReportDragUpdate(PointerEvent& pointer) { Report(pointer, TouchReport::DragUpdate, SqrLength(pointer.delta)); }

private:
    virtual void HandleDragStarted() {}
    virtual void HandleDragStopped() {}

    void OnFrame() override;
    void OnDeactivated() override;
    void OnAppFocus(bool hasFocus) override;

    void ToggleOffSwiping() { SetIsDraggable(IsDraggable()); }
    void ToggleOffDragging() { SetIsSwipeable(IsSwipeable()); }
    void Report(Ref<PointerEvent> pointer, TouchReport kind, float value = 0) const {
        OnTouch.Invoke(pointer, value, kind);
    }
    void CheckSwipe(PointerEvent& pointer) const;

    TouchSettings live{true, true, true, false};
    TouchSettings storedSettings = live;
    Ref<PointerEvent> touchData;
    float pointerDownTime = 0;
    Vec2 pointerDownPosition;
    bool hasFiredLongPressBegin = false;
    bool isDragging = false;
};
