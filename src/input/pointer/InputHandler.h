/*
 * Separates the bookkeeping of a pointer from the reaction to it. The pointer callbacks check and
 * update the held pointer, then call a virtual Handle method, whose default raises the matching
 * scene event. A subclass can thus change a reaction without touching the checks. Dragging the
 * object is optional and works from a plane, a rotation and an offset that other code may change
 * at run time.
 */
#pragma once

#include "core/components/TypedSceneEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Plane.h"
#include "engine/scene/SceneComponent.h"
#include "input/pointer/VelocitySampler.h"

class Camera;
class ConnectivityAgent;

/// Takes one pointer at a time, reports what it does as scene events, and may drag its object across a plane.
class InputHandler : public SceneComponent,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    static void Describe(TypeBuilder<InputHandler>& type);

    /// Off refuses new pointers and new drags.
    void SetInteractive(bool interactive) { isInteractive = interactive; }
    /// Ends a drag, and forgets the pointer without an up or a click.
    void TerminateInput();
    // Rebuilds the plane from the two described vectors, discarding one assigned to DraggingPlane
    // directly.
    void SetDraggingPlane() { DraggingPlane = Plane(dragPlaneNormal, dragPlanePoint); }

    // Also true for a drag that does not move the object.
    bool IsDragged() const { return isDragged; }
    // Null while no pointer is held; one that is held need not be dragging yet.
    Ref<PointerEvent> TouchEventData() const { return heldPointer; }
    /// Units a second.
    Vec3 DragVelocity() const { return velocity.Velocity(); }
    Vec3 DragOffset() const { return dragOffset; }
    // Takes effect in the next dragged frame, as the offset is added to a fresh plane hit each
    // time and does not build up.
    void SetDragOffset(Vec3 offset) { dragOffset = offset; }

    PointerEventDataEvent& OnPointerDownEvent() { return onPointerDown; }
    PointerEventDataEvent& OnPointerUpEvent() { return onPointerUp; }
    PointerEventDataEvent& OnDragBeginEvent() { return onDragBegin; }
    /// In every frame of a drag.
    PointerEventDataEvent& OnDragEvent() { return onDrag; }
    PointerEventDataEvent& OnDragEndEvent() { return onDragEnd; }
    /// After any press that did not drag, however long.
    PointerEventDataEvent& OnPointerClickEvent() { return onPointerClick; }
    // Raised just when canDragTransform is on, after any snapping.
    DragTransformUpdateEvent& OnDragTransformUpdate() { return onDragTransformUpdate; }

    // Others may call these to hand a pointer over.
    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;
    // Empty because DragRoutine raises the drag event, so a finger that rests mid-drag is reported
    // too.
    void OnDrag(PointerEvent&) override {}

    Plane DraggingPlane;
    // Given to the object in each dragged frame; dragRotation merely seeds it on creation.
    Quat DragRotation;

protected:
    // A pointer left from before would make OnPointerDown refuse every new press.
    void OnActivated() override { heldPointer = nullptr; }
    void OnDeactivated() override;
    void OnCreated() override;
    void OnLateFrame() override;
    void OnAppFocus(bool hasFocus) override;

    // An override takes over the calls to HandleDragUpdate. It can compare TouchEventData() with
    // its pointer to know when to stop, as heldPointer is private.
    virtual TimedRoutine DragRoutine(Ref<PointerEvent> pointer);
    // Overriding a Handle method without calling the base keeps its scene event from being raised.
    virtual void HandlePointerDown(PointerEvent& pointer) { onPointerDown.Invoke(pointer); }
    virtual void HandlePointerUp(PointerEvent& pointer) { onPointerUp.Invoke(pointer); }
    virtual void HandleDragBegin(PointerEvent& pointer) { onDragBegin.Invoke(pointer); }
    virtual void HandleDragUpdate(PointerEvent& pointer) { onDrag.Invoke(pointer); }
    virtual void HandleDragTransformUpdate(Vec3 position, Quat rotation, PointerEvent& pointer) {
        onDragTransformUpdate.Invoke(position, rotation, pointer);
    }
    virtual void HandleDragEnd(PointerEvent& pointer) { onDragEnd.Invoke(pointer); }
    virtual void HandlePointerClick(PointerEvent& pointer) { onPointerClick.Invoke(pointer); }

private:
    PointerEventDataEvent onPointerDown;
    PointerEventDataEvent onPointerUp;
    PointerEventDataEvent onDragBegin;
    PointerEventDataEvent onDrag;
    PointerEventDataEvent onDragEnd;
    PointerEventDataEvent onPointerClick;
    DragTransformUpdateEvent onDragTransformUpdate;

    // Off leaves the object in place and the agent without drag updates, though it still hears of
    // begin and end.
    bool canDragTransform = false;
    Vec3 dragPlaneNormal = Axis::Back;
    Vec3 dragPlanePoint;
    // Euler angles in degrees, half a turn about the vertical by default.
    Vec3 dragRotation{0, 180, 0};
    Vec3 dragOffset;
    float minDragHeight = 0;
    Ref<ConnectivityAgent> connectivityAgent;

    Ref<Camera> mainCamera;
    // Doubles as the lock that keeps other pointers out.
    Ref<PointerEvent> heldPointer;
    RoutineHandle dragRoutine;
    VelocitySampler velocity;
    bool isDragged = false;
    // Read at a press and at a drag start, so turning it off lets a running drag go on until it
    // ends or TerminateInput is called.
    bool isInteractive = true;
};
