/*
 * Keeps one record per finger id and brings it up to date from the touchscreen at each Update. A
 * lifted finger's record stays Released until the following Update turns it to Ended, after which
 * ActiveTouches leaves it out. The gesture code must therefore run between two updates, or it
 * would miss a press or a lift.
 */
#include "input/touch/InputService.h"

#include "engine/input/Touchscreen.h"

namespace Pellimore::Inputs::Services {
namespace {

void Release(TouchInfo& touch, Vec2 position) {
    touch.endPosition = position;
    touch.endTime = Time::RealNow();
    touch.pathPositions.push_back(position);
    touch.phase = TouchPhase::Released;
}

void UpdatePosition(TouchInfo& touch, Vec2 position) {
    touch.deltaPosition = position - touch.currentPosition;
    touch.currentPosition = position;
    touch.phase = Approximately(touch.deltaPosition, Vec2()) ? TouchPhase::Stationary : TouchPhase::Moved;
    // This adds up the path: 30 pixels out and 30 back make 60, so a finger that returns to its
    // start can still have moved too far for a tap.
    touch.totalDistance += Length(touch.deltaPosition);
}

}  // namespace

void InputService::Update() {
    for (const TouchPtr& touch : touchesDict) {
        if (touch->phase == TouchPhase::Released) touch->phase = TouchPhase::Ended;
    }
    for (const Finger& finger : Touchscreen::Fingers()) {
        const TouchPtr touch = GetTouch(finger.id);
        if (finger.phase == FingerPhase::Began) {
            CreateTouch(finger.id, finger.position);
        } else if (touch && touch->phase != TouchPhase::Ended) {
            finger.IsLifted() ? Release(*touch, finger.position) : UpdatePosition(*touch, finger.position);
        }
    }
}

Touches InputService::ActiveTouches() const {
    Touches activeTouches;
    for (const TouchPtr& touch : touchesDict) {
        if (touch->phase != TouchPhase::Ended) activeTouches.push_back(touch);
    }
    return activeTouches;
}

TouchPtr InputService::GetTouch(int uniqueIndex) const {
    const auto found = std::ranges::find(touchesDict, uniqueIndex, &TouchInfo::index);
    return found == touchesDict.end() ? nullptr : *found;
}

TouchPtr InputService::CreateTouch(int pointerID, Vec2 position) {
    TouchPtr touch = GetTouch(pointerID);
    // A returning finger gets its old record back, overwritten in place, so a TouchPtr kept from
    // the earlier touch now shows the new one. The end time and position carry over until the next
    // lift.
    if (!touch) touch = touchesDict.emplace_back(std::make_shared<TouchInfo>());
    *touch = {.index = pointerID,
              .startTime = Time::RealNow(),
              .endTime = touch->endTime,
              .startPosition = position,
              .endPosition = touch->endPosition,
              .currentPosition = position,
              .pathPositions = {position}};
    return touch;
}

void InputService::ClearTouches() {
    touchesDict.clear();
    toRemove.clear();
}

int InputService::NextUniqueIndex() {
    constexpr int Remembered = 20;
    // Index 20 queues nothing, 21 queues 1 and 22 queues 2, so the latest 20 stay out of toRemove.
    if (++touchIndex > Remembered) toRemove.push_back(touchIndex - Remembered);
    return touchIndex;
}

}  // namespace Pellimore::Inputs::Services
