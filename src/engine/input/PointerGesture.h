#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/input/Touchscreen.h"

/// Follows one finger from touch-down to lift, and tells the handlers. They may change the pointer's record or destroy
/// anything, so the record is read afresh after every call.
class PointerGesture {
public:
    explicit PointerGesture(int fingerId) : pointer(fingerId) {}

    bool IsDown() const { return isDown; }

    /// `hit` is the frontmost thing under the finger.
    void Follow(const Finger& finger, const PointerHit& hit, float dragThreshold);
    /// Ends the gesture without a click or a drop.
    void Cancel();

private:
    void Press();
    void Drag(float threshold);
    void BeginDrag();
    void Lift();
    void Finish();
    void Enter(Ref<SceneObject> object);

    PointerEvent pointer;
    bool isDown = false;
};
