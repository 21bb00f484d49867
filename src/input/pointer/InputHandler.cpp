/*
 * Follows one pointer from press to release. A press claims heldPointer, a drag start launches
 * DragRoutine for the event of each frame, and OnLateFrame moves the object under the finger and
 * lets the agent correct it. The release ends in either a click or a drag end. Clearing
 * heldPointer stops both the routine and the movement.
 */
#include "input/pointer/InputHandler.h"

#include "core/utils/geometry/GeometryUtils.h"
#include "engine/render/Camera.h"
#include "input/pointer/ConnectivityAgent.h"

void InputHandler::Describe(TypeBuilder<InputHandler>& type) {
    type.Field("onPointerDown", &InputHandler::onPointerDown);
    type.Field("onPointerUp", &InputHandler::onPointerUp);
    type.Field("onDragBegin", &InputHandler::onDragBegin);
    type.Field("onDrag", &InputHandler::onDrag);
    type.Field("onDragEnd", &InputHandler::onDragEnd);
    type.Field("onPointerClick", &InputHandler::onPointerClick);
    type.Field("onDragTransformUpdate", &InputHandler::onDragTransformUpdate);
    type.Field("canDragTransform", &InputHandler::canDragTransform);
    type.Field("dragPlaneNormal", &InputHandler::dragPlaneNormal);
    type.Field("dragPlanePoint", &InputHandler::dragPlanePoint);
    type.Field("dragRotation", &InputHandler::dragRotation);
    type.Field("dragOffset", &InputHandler::dragOffset);
    type.Field("minDragHeight", &InputHandler::minDragHeight);
    type.Field("connectivityAgent", &InputHandler::connectivityAgent);
    type.Property("IsDragged", &InputHandler::IsDragged);
    type.Operation("SetInteractive", &InputHandler::SetInteractive);
    type.Operation("TerminateInput", &InputHandler::TerminateInput);
}

void InputHandler::OnCreated() {
    mainCamera = Camera::Main();
    SetDraggingPlane();
    DragRotation = FromEuler(dragRotation);
}

void InputHandler::OnDeactivated() {
    // Drops the pointer silently: neither a drag end nor a click is reported.
    heldPointer = nullptr;
    isDragged = false;
}

void InputHandler::OnAppFocus(bool hasFocus) {
    if (!hasFocus) TerminateInput();
}

void InputHandler::TerminateInput() {
    if (heldPointer && heldPointer->isDragging) OnEndDrag(*heldPointer);
    // OnEndDrag has cleared this after a drag; here it covers a press that never became one.
    heldPointer = nullptr;
}

void InputHandler::OnPointerDown(PointerEvent& pointer) {
    // While one pointer is held, a second finger is ignored.
    if (!isInteractive || heldPointer) return;
    heldPointer = pointer;
    HandlePointerDown(pointer);
}

void InputHandler::OnPointerUp(PointerEvent& pointer) {
    if (heldPointer != &pointer) return;
    HandlePointerUp(pointer);
    // A dragging pointer stays held, because OnEndDrag accepts the held one alone and clears it
    // itself.
    if (pointer.isDragging) return;
    heldPointer = nullptr;
    HandlePointerClick(pointer);
}

void InputHandler::OnBeginDrag(PointerEvent& pointer) {
    if (!isInteractive || heldPointer != &pointer) return;
    // The agent records the starting pose before listeners of the drag event can move the object.
    if (connectivityAgent) connectivityAgent->HandleDragBegin(pointer);
    isDragged = true;
    HandleDragBegin(pointer);
    // Stopping the earlier routine keeps two of them from reporting the same drag.
    dragRoutine.Stop();
    if (IsActiveAndEnabled()) dragRoutine = StartRoutine(DragRoutine(pointer));
}

TimedRoutine InputHandler::DragRoutine(Ref<PointerEvent> pointer) {
    velocity.Reset(GetTransform().Position());
    while (pointer && heldPointer == pointer) {
        HandleDragUpdate(*pointer);
        co_await NextFrame();
    }
    isDragged = false;
}

void InputHandler::OnEndDrag(PointerEvent& pointer) {
    if (heldPointer != &pointer) return;
    // Cleared before the handlers, so one that calls TerminateInput does not end the drag twice.
    // The agent then seats the item before listeners hear of the end.
    heldPointer = nullptr;
    isDragged = false;
    if (connectivityAgent) connectivityAgent->HandleDragEnd(pointer);
    HandleDragEnd(pointer);
}

void InputHandler::OnLateFrame() {
    if (!isDragged || !canDragTransform || !heldPointer) return;
    PointerEvent& pointer = *heldPointer;
    Transform& transform = GetTransform();
    Vec3 position =
        Utils::GetPlaneAndRayIntersectionPoint(DraggingPlane, mainCamera->ScreenPointToRay(pointer.position), true) +
        dragOffset;
    // The limit applies after the offset: a hit at height 0.2 with an offset of -0.5 gives -0.3,
    // which a minimum of 0 raises to 0.
    position.y = std::max(position.y, minDragHeight);
    transform.SetPositionAndRotation(position, DragRotation);

    // The agent may override the finger's pose, so the event and the velocity below read the
    // transform again and report the snapped one.
    if (connectivityAgent) connectivityAgent->HandleDragUpdate(pointer);
    HandleDragTransformUpdate(transform.Position(), transform.Rotation(), pointer);
    velocity.Sample(transform.Position());
}
