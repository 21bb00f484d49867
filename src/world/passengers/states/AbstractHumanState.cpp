/*
 * Runs the life of a passenger's state: Enter stores what the state works with and starts
 * listening for touches, Update runs it until a successor is named, and Exit stops the listening.
 * Touch handlers and updates end a state in the same way, through ExitWith, and the caller
 * receives the successor from Update.
 */
#include "world/passengers/states/AbstractHumanState.h"

#include "world/passengers/Human.h"

namespace CGV::Human::States {

void AbstractHumanState::Enter(Ref<Human> newHuman, Ref<CGVTouchInput> newInput, Ref<HumanAnimator> newAnimator) {
    human = newHuman;
    input = newInput;
    animator = newAnimator;
    // Comes after the three members are set, because the touch handlers use them.
    input->OnTouch.AddListener({this, &AbstractHumanState::HandleTouch});
    HandleEnter();
}

HumanStatePtr AbstractHumanState::Update(float deltaTime) {
    // Null means that the state goes on. One that calls ExitWith while entering never gets a
    // HandleUpdate.
    if (!returnState) HandleUpdate(deltaTime);
    return returnState;
}

void AbstractHumanState::Exit() {
    HandleExit();
    input->OnTouch.RemoveListener({this, &AbstractHumanState::HandleTouch});
}

void AbstractHumanState::HandleDragBegin(Ref<PointerEvent>) { ExitWith(human->NewDraggingState()); }

void AbstractHumanState::HandleTouch(Ref<PointerEvent> pointer, float value, TouchReport kind) {
    using enum TouchReport;
    switch (kind) {
        case Tap: return HandleTap(pointer);
        case DragBegin: return HandleDragBegin(pointer);
        case DragEnd: return HandleDragEnd(pointer);
        case LongPressBegin: return HandleLongPressBegin(pointer);
        case LongPressEnd: return HandleLongPressEnd(pointer, value);
        case ItemDraggedOn: return HandleItemDraggedOn(pointer, value);
        case ItemDraggedOff: return HandleItemDraggedOff(pointer, value);
        default: return;
    }
}

void AbstractPlayThroughState::HandleUpdate(float deltaTime) {
    currentTime += deltaTime;
    // A duration of 0, as for an animation that the table lacks, ends the state at its first
    // update. The next state must not be null, since Update would take that as no change.
    if (duration <= currentTime) ExitWith(nextState);
}

}  // namespace CGV::Human::States
