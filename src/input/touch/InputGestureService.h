/*
 * Offers touch gestures as events, with direct access to the pinch value and to single touches.
 * The service reads its touches from the input service, which must be updated earlier in the
 * frame, and takes its limits and clock from the settings. Listeners are called from inside
 * UpdateGestures, so they see each touch in the state that raised the event.
 */
#pragma once

#include "core/EventSlot.h"
#include "input/touch/InputGestureSettings.h"
#include "input/touch/InputService.h"

namespace Pellimore::Inputs {

/// For one touch: `Pressed`; at most one `LongPressed` and one `DragBegan`; `Released`, and then perhaps `Tapped`.
class IInputGestureService : public virtual IUpdatable {
public:
    /// Once a frame, after the touches have been polled.
    virtual void UpdateGestures() = 0;

    virtual IEventRegister<TouchPtr>& Pressed() = 0;
    virtual IEventRegister<TouchPtr>& Released() = 0;
    virtual IEventRegister<TouchPtr>& Tapped() = 0;
    virtual IEventRegister<TouchPtr>& LongPressed() = 0;
    virtual IEventRegister<TouchPtr>& DragBegan() = 0;
    virtual IEventRegister<const Touches&>& PinchBegan() = 0;
    virtual IEventRegister<>& OnPinchEnded() = 0;

    /// 1 as a pinch begins, plus how far the fingers have spread since, in screen heights.
    virtual float GetPinchValue() const = 0;
    virtual TouchPtr GetTouch(int uniqueIndex) const = 0;
    virtual IInputService& GetInputService() const = 0;
};

namespace Services {

class InputGestureService : public IInputGestureService {
public:
    /// Both must outlive it.
    InputGestureService(IInputService& inputService, const IInputGestureSettings& gestureSettings)
        : inputService(inputService), inputGestureSettings(gestureSettings) {}

    // Call either this or UpdateGestures in a frame, not both: a touch still in its Began phase
    // would raise Pressed twice.
    void Update() override { UpdateGestures(); }
    void UpdateGestures() override;

    IEventRegister<TouchPtr>& Pressed() override { return onPressed; }
    IEventRegister<TouchPtr>& Released() override { return onReleased; }
    IEventRegister<TouchPtr>& Tapped() override { return onTapped; }
    IEventRegister<TouchPtr>& LongPressed() override { return onLongPressed; }
    IEventRegister<TouchPtr>& DragBegan() override { return onDragBegan; }
    IEventRegister<const Touches&>& PinchBegan() override { return onPinchBegan; }
    IEventRegister<>& OnPinchEnded() override { return onPinchEnded; }

    float GetPinchValue() const override {
        // With the fingers 300 pixels apart at the start, 600 now and a screen height of 1000,
        // this gives 1.3. Before the first pinch both distances are 0 and it gives 1; after a
        // pinch it holds the last value until the next one.
        return (pinchDistance - pinchZero) / inputGestureSettings.ScreenHeight() + 1;
    }
    // A finger that InputService has no record of gives null; one that has lifted can still be
    // found.
    TouchPtr GetTouch(int uniqueIndex) const override { return inputService.GetTouch(uniqueIndex); }
    IInputService& GetInputService() const override { return inputService; }

private:
    void DetectLongPress(const TouchPtr& touch);
    void FollowDrag(const TouchPtr& touch);
    void HandleLift(const TouchPtr& touch);
    void FollowPinch(const Touches& touches);

    IInputService& inputService;
    const IInputGestureSettings& inputGestureSettings;

    bool pinching = false;
    float pinchZero = 0;
    float pinchDistance = 0;
    Touches longPresses;  ///< Reported, and not lifted since.

    EventSlot<const Touches&> onPinchBegan;
    EventSlot<> onPinchEnded;
    EventSlot<TouchPtr> onPressed;
    EventSlot<TouchPtr> onReleased;
    EventSlot<TouchPtr> onTapped;
    EventSlot<TouchPtr> onLongPressed;
    EventSlot<TouchPtr> onDragBegan;
};

}  // namespace Services
}  // namespace Pellimore::Inputs
