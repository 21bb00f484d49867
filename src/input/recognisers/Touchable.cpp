/*
 * Connects a touchable to the recogniser found on creation, and routes gesture reports to the
 * matching event and handler. OnCreated must run before anything that uses touchInput, so an
 * override calls it first, as the tappables do before AllowOnlyTaps.
 */
#include "input/recognisers/Touchable.h"

void Touchable::Describe(TypeBuilder<Touchable>& type) {
    type.Property("IsTouchable", &Touchable::IsTouchable);
    type.Operation("SetIsTouchable", &Touchable::SetIsTouchable);
}

void Touchable::OnCreated() {
    touchInput = FindRecogniser();
    touchInput->OnTouch.AddListener({this, &Touchable::HandleReport});
}

void Touchable::SetIsTouchable(bool isOn) {
    isTouchable = isOn;
    // Switching off ends a gesture under way, so its closing events can still arrive during this
    // call, with IsTouchable already false.
    touchInput->SetInteractive(isOn);
}

void Touchable::AllowOnlyTaps() {
    touchInput->SetIsTappable(true);
    touchInput->SetIsLongPressable(false);
    touchInput->SetIsDraggable(false);
    touchInput->SetIsSwipeable(false);
}

void Touchable::HandleReport(Ref<PointerEvent> pointer, float value, TouchReport kind) {
    using enum TouchReport;
    switch (kind) {
        case Tap: return Tell(OnTap, &Touchable::HandleTap);
        case DragBegin: return Tell(OnDragBegin, &Touchable::HandleDragBegin, *pointer);
        case DragUpdate: return Tell(OnDragUpdate, &Touchable::HandleDragUpdate, *pointer);
        case DragEnd: return Tell(OnDragEnd, &Touchable::HandleDragEnd, *pointer);
        case LongPressBegin: return Tell(OnLongPressBegin, &Touchable::HandleLongPressBegin);
        case LongPressEnd: return Tell(OnLongPressEnd, &Touchable::HandleLongPressEnd, value);
        case SwipeUp:
        case SwipeDown:
        case SwipeLeft:
        case SwipeRight: return Tell(OnSwipe, &Touchable::HandleSwipe, value, kind);
        case TouchBegin: return Tell(OnTouchBegin, &Touchable::HandleTouchBegin, *pointer);
        case TouchEnd: return Tell(OnTouchEnd, &Touchable::HandleTouchEnd, *pointer);
        case None:
        // An item report can carry a null pointer, so these kinds must not join the cases that
        // dereference it.
        case ItemDraggedOn:
        case ItemDraggedOff: return;
    }
}
