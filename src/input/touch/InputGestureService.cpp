/*
 * Reads the phase of each active touch and raises the matching gesture events. Touches are handled
 * one by one, and the pinch is judged afterwards from the whole list. What must outlast a frame
 * sits in longPresses, in the pinch fields and in each touch's own path.
 */
#include "input/touch/InputGestureService.h"

namespace Pellimore::Inputs::Services {

void InputGestureService::UpdateGestures() {
    const Touches touches = inputService.ActiveTouches();
    for (const TouchPtr& touch : touches) {
        const TouchPhase phase = touch->phase;
        if (phase == TouchPhase::Stationary || phase == TouchPhase::Moved) DetectLongPress(touch);
        if (phase == TouchPhase::Moved) FollowDrag(touch);
        if (phase == TouchPhase::Released) HandleLift(touch);
        if (phase == TouchPhase::Began) onPressed.Trigger(touch);
    }
    FollowPinch(touches);
}

void InputGestureService::DetectLongPress(const TouchPtr& touch) {
    const IInputGestureSettings& settings = inputGestureSettings;
    if (settings.CurrentTime() - touch->startTime < settings.HoldTimeThreshold()) return;
    if (touch->DistanceFromStart() >= settings.DragBeginThreshold() || std::ranges::count(longPresses, touch) > 0)
        return;
    longPresses.push_back(touch);
    onLongPressed.Trigger(touch);
}

void InputGestureService::FollowDrag(const TouchPtr& touch) {
    if (touch->totalDistance <= inputGestureSettings.DragBeginThreshold()) return;
    std::vector<Vec2>& path = touch->pathPositions;
    // The path starts with the press position alone. The first step is appended below whatever its
    // direction, so the size moves past 1 and DragBegan is not raised again.
    const bool isFirstStep = path.size() == 1;
    if (isFirstStep) onDragBegan.Trigger(touch);

    // With the last point at (0, 0) and the finger now at (50, 0), a step of (10, 0) is at 0
    // degrees and records (40, 0), where the step began; a step of (-10, 0) is at 180 and records
    // nothing.
    const bool turnsBack =
        Angle(Normalized(touch->currentPosition - path.back()), Normalized(touch->deltaPosition)) >= 90;
    if (isFirstStep || !turnsBack) path.push_back(touch->currentPosition - touch->deltaPosition);
}

void InputGestureService::HandleLift(const TouchPtr& touch) {
    onReleased.Trigger(touch);
    const bool wasBrief = touch->endTime - touch->startTime < inputGestureSettings.TapTimeThreshold();
    if (wasBrief && touch->totalDistance <= inputGestureSettings.DragBeginThreshold()) onTapped.Trigger(touch);
    // InputService reuses the TouchInfo when the same finger id returns, so an entry left here
    // would silence that finger's next long press.
    std::erase(longPresses, touch);
}

void InputGestureService::FollowPinch(const Touches& touches) {
    if (touches.size() != 2) {
        // A third finger ends the pinch just as a lifted one does; the exchange makes the end go
        // out once.
        if (std::exchange(pinching, false)) onPinchEnded.Trigger();
        return;
    }
    const auto spread = [&] { return Distance(touches[0]->currentPosition, touches[1]->currentPosition); };
    const auto hasTravelled = [this](const TouchPtr& touch) {
        return touch->phase == TouchPhase::Moved &&
               touch->DistanceFromStart() > inputGestureSettings.DragBeginThreshold();
    };
    if (pinching) {
        pinchDistance = spread();
    } else if (std::ranges::any_of(touches, hasTravelled)) {
        pinching = true;
        onPinchBegan.Trigger(touches);
        pinchZero = pinchDistance = spread();
    }
}

}  // namespace Pellimore::Inputs::Services
