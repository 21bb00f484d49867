/*
 * Turns one finger's phases into handler calls. `Follow` updates the record and picks the step: a
 * press chooses the targets, movement may start and continue a drag, and a lift or a cancel ends
 * in `Finish`, which resets the record for the next finger. Handlers may retarget the pointer or
 * deactivate the event system in the middle of a step, so state is changed before the calls that
 * depend on it.
 */
#include "engine/input/PointerGesture.h"

#include "engine/base/Guarded.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneComponent.h"

namespace {

Ref<SceneObject> ParentOf(Ref<SceneObject> object) {
    const Ref<Transform> parent = object ? object->GetTransform().Parent() : nullptr;
    return parent ? &parent->GetObject() : nullptr;
}

// `ancestor` must not be null. A null `object` is within nothing, so leaving for empty space
// reaches every ancestor.
bool IsWithin(Ref<SceneObject> object, Ref<SceneObject> ancestor) {
    return object && object->GetTransform().IsChildOf(ancestor->GetTransform());
}

template <class Handler>
bool IsListening(Ref<Handler> handler) {
    // A handler that is not a scene component never counts as listening.
    const auto component = handler.template As<SceneComponent>();
    return component && component->IsActiveAndEnabled();
}

/// The object itself or its nearest ancestor that has an enabled `Handler`.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->GetComponents<Handler>(), IsListening<Handler>)) {
        object = ParentOf(object);
    }
    return object;
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*hook)(PointerEvent&), PointerEvent& pointer) {
    if (!object) return;
    for (const Ref<Handler> handler : object->GetComponents<Handler>()) {
        // Checked right before each call, as an earlier handler may have disabled this one. Each
        // call is guarded on its own.
        if (IsListening(handler)) Guarded(handler.template As<Object>(), [&] { (*handler.*hook)(pointer); });
    }
}

}  // namespace

void PointerGesture::Follow(const Finger& finger, const PointerHit& hit, float dragThreshold) {
    pointer.position = finger.position;
    pointer.delta = finger.delta;
    pointer.currentHit = hit;

    if (finger.phase == FingerPhase::Began) return Press();
    if (finger.phase == FingerPhase::Ended) return Lift();
    if (finger.phase == FingerPhase::Cancelled) return Cancel();
    // Also done for a resting finger, because the scene can move beneath it.
    Enter(hit.object);
    if (finger.phase == FingerPhase::Moved) Drag(dragThreshold);
}

void PointerGesture::Press() {
    isDown = pointer.canClick = pointer.usesDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.currentHit;

    const Ref<SceneObject> hit = pointer.currentHit.object;
    const Ref<SceneObject> wantsDown = NearestWith<IPointerDownHandler>(hit);
    // Without a down handler the click handler's object counts as pressed, so that the lift can
    // find it. All targets are set before the first handler runs, which lets a handler retarget
    // them.
    pointer.pressedObject = wantsDown ? wantsDown : NearestWith<IPointerClickHandler>(hit);
    pointer.draggedObject = NearestWith<IDragHandler>(hit);

    Enter(hit);
    Send(pointer.pressedObject, &IPointerDownHandler::OnPointerDown, pointer);
    Send(pointer.draggedObject, &IPotentialDragHandler::OnPotentialDrag, pointer);
}

void PointerGesture::Drag(float threshold) {
    if (!pointer.draggedObject) return;
    if (!pointer.isDragging) {
        // With a threshold of 10, a finger 9 pixels from its press still waits and one at 10
        // drags. The frame that begins the drag also sends its first move.
        if (pointer.usesDragThreshold && Distance(pointer.pressPosition, pointer.position) < threshold) return;
        BeginDrag();
    }
    Send(pointer.draggedObject, &IDragHandler::OnDrag, pointer);
}

void PointerGesture::BeginDrag() {
    pointer.isDragging = true;
    const Ref<SceneObject> pressed = pointer.pressedObject;
    if (pressed != pointer.draggedObject) {  // A scroll view takes the finger from the button in it.
        // Cleared before the up is sent, so that the lift does not send a second one.
        pointer.pressedObject = nullptr;
        pointer.canClick = false;
        Send(pressed, &IPointerUpHandler::OnPointerUp, pointer);
    }
    Send(pointer.draggedObject, &IBeginDragHandler::OnBeginDrag, pointer);
}

void PointerGesture::Lift() {
    // Cleared first, so that a handler that deactivates the event system makes `Cancel` return at
    // once instead of ending the gesture twice.
    isDown = false;
    const Ref<SceneObject> hit = pointer.currentHit.object;
    Send(pointer.pressedObject, &IPointerUpHandler::OnPointerUp, pointer);
    // An object that was both pressed and dragged can still be clicked, if the finger lifts over
    // it. Otherwise a drag ends in a drop.
    if (pointer.canClick && pointer.pressedObject == NearestWith<IPointerClickHandler>(hit)) {
        Send(pointer.pressedObject, &IPointerClickHandler::OnPointerClick, pointer);
    } else if (pointer.isDragging) {
        Send(NearestWith<IDropHandler>(hit), &IDropHandler::OnDrop, pointer);
    }
    Finish();
}

void PointerGesture::Cancel() {
    if (!std::exchange(isDown, false)) return;
    Send(pointer.pressedObject, &IPointerUpHandler::OnPointerUp, pointer);
    Finish();
}

void PointerGesture::Finish() {
    // Sent before the reset below, so that the handler still finds `isDragging` and the dragged
    // object in the record.
    if (pointer.isDragging) Send(pointer.draggedObject, &IEndDragHandler::OnEndDrag, pointer);
    pointer.isDragging = pointer.canClick = false;
    pointer.pressedObject = pointer.draggedObject = nullptr;
    Enter(nullptr);
}

/// Ancestors that the old and the new object share hear nothing.
void PointerGesture::Enter(Ref<SceneObject> object) {
    // From one button to its sibling in a panel, the first hears exit and the second enter, each
    // from the innermost object outwards.
    const Ref<SceneObject> left = std::exchange(pointer.enteredObject, object);
    for (Ref<SceneObject> each = left; each && !IsWithin(object, each); each = ParentOf(each)) {
        Send(each, &IPointerExitHandler::OnPointerExit, pointer);
    }
    for (Ref<SceneObject> each = object; each && !IsWithin(left, each); each = ParentOf(each)) {
        Send(each, &IPointerEnterHandler::OnPointerEnter, pointer);
    }
}
