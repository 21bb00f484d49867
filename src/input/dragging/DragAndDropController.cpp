/*
 * Keeps one Drag record for each item that a finger holds, and moves these items every frame. A
 * drag event adds a record, and a release, a loss of focus or ReleaseAllTouches takes it out and
 * hands it to Drop, which offers the item to containers before it tells the item how the drag
 * ended. Listeners and items are called in between and may destroy an item, so its reference is
 * tested again after such calls.
 */
#include "input/dragging/DragAndDropController.h"

#include "engine/math/Plane.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "input/dragging/DraggableObject.h"

void DragAndDropController::Describe(TypeBuilder<DragAndDropController>& type) {
    type.Inject(&DragAndDropController::multiTouchInputService);
    type.Field("groundLayerMask", &DragAndDropController::groundLayerMask);
    type.Field("distanceFromCamera", &DragAndDropController::distanceFromCamera);
    type.Field("currentlyActiveTargetContainer", &DragAndDropController::currentlyActiveTargetContainer);
    type.Operation("ReleaseAllTouches", &DragAndDropController::ReleaseAllTouches);
    type.Operation("SetCameraDistance", &DragAndDropController::SetCameraDistance);
    type.Operation("ResetDragAndDropCameraDistance", &DragAndDropController::ResetDragAndDropCameraDistance);
}

void DragAndDropController::OnCreated() { mainCamera = Camera::Main(); }

void DragAndDropController::OnStarted() {
    multiTouchInputService->TargetDragBegan().AddListener({this, &DragAndDropController::HandleDragBegan});
    multiTouchInputService->Released().AddListener({this, &DragAndDropController::HandleReleased});
    multiTouchInputService->TargetTapped().AddListener({this, &DragAndDropController::HandleTapped});
    // ResetDragAndDropCameraDistance returns to this value, so a distance set before the start
    // becomes the one to return to.
    startingDistanceFromCamera = distanceFromCamera;
}

void DragAndDropController::OnFrame() {
    // Items destroyed while held go first, because the loop below dereferences every item.
    std::erase_if(draggedObjects, [](const Drag& drag) { return !drag.item; });
    for (Drag& drag : draggedObjects) {
        const TouchPtr touch = multiTouchInputService->GetTouch(drag.finger);
        // A finger that is gone or has just lifted moves nothing; HandleReleased finishes that
        // drag.
        if (!touch || touch->phase == TouchPhase::Ended) continue;
        drag.position = touch->currentPosition;
        Carry(*drag.item, drag.position);
    }
}

void DragAndDropController::OnAppFocus(bool hasFocus) {
    if (!hasFocus) ReleaseAllTouches();
}

void DragAndDropController::HandleDragBegan(Ref<SceneObject> object, const TouchPtr& touch) {
    // Searches upwards, so touching a child part picks up the whole item. A second finger on an
    // item already held is ignored, which keeps each item to one record.
    const Ref<DraggableObject> item = object ? object->GetComponentInParent<DraggableObject>() : nullptr;
    if (!item || !item->CanBeDragged || std::ranges::count(draggedObjects, item, &Drag::item) > 0) return;
    draggedObjects.push_back({item, touch->index, touch->currentPosition});
    item->DragStarted();
    // DragStarted raises events whose listeners may have destroyed the item.
    if (item) objectDragStarted.Trigger(touch->index, item->GetObject());
}

/// Where the finger points under the ground, the item slides along at the height that it has.
void DragAndDropController::Carry(DraggableObject& item, Vec2 finger) const {
    constexpr float ProbeHeight = 6;
    const Ray ray = mainCamera->ScreenPointToRay(finger);
    // Both distances run along the ray. Without a fixed z, or where the ray misses the plane, the
    // item floats at distanceFromCamera.
    const auto onPlane =
        item.fixedZAxisValue ? Plane(Axis::Forward, {0, 0, item.zAxisValue}).Raycast(ray) : std::nullopt;
    Vec3 point = ray.GetPoint(onPlane.value_or(distanceFromCamera));
    // The probe starts 6 above the point and ends at it, so a hit means that ground lies over the
    // point. With the point at y = -2 it runs from 4 down to -2 and meets ground at 0; x and z
    // then follow the finger while y stays as it was.
    if (Physics::Raycast({point + Axis::Up * ProbeHeight, Axis::Down}, ProbeHeight, groundLayerMask)) {
        point.y = item.GetTransform().Position().y;
    }
    item.GetTransform().SetPosition(point);
}

void DragAndDropController::HandleReleased(const TouchPtr& touch) {
    const auto found = std::ranges::find(draggedObjects, touch->index, &Drag::finger);
    if (found == draggedObjects.end()) return;
    // Copied before the erase, which invalidates the iterator, and with the finger's final
    // position, not that of the last frame. With the record gone before Drop, a listener that
    // calls ReleaseAllTouches can't drop the item twice.
    const Drag drag{found->item, found->finger, touch->currentPosition};
    draggedObjects.erase(found);
    Drop(drag);
}

void DragAndDropController::ReleaseAllTouches() {
    // Takes one record at a time instead of iterating, since Drop calls code that may change the
    // list.
    while (!draggedObjects.empty()) {
        const Drag drag = draggedObjects.back();
        draggedObjects.pop_back();
        Drop(drag);
    }
}

void DragAndDropController::Drop(const Drag& drag) {
    const Ref<DraggableObject> item = drag.item;
    // Offered while activelyDragged is still set, so a container that takes the item becomes its
    // owner before DragFinished runs. Only an untaken item gets NotReleasedOnContainer, after the
    // listeners have heard that the drag ended.
    const bool wasTaken = item && OfferToContainers(item, drag.position);
    if (item) item->DragFinished();
    if (item) objectDragEnded.Trigger(drag.finger, item->GetObject());
    if (item && !wasTaken) item->NotReleasedOnContainer();
}

bool DragAndDropController::OfferToContainers(Ref<DraggableObject> item, Vec2 finger) const {
    constexpr float Reach = 100, FlightSeconds = 0.5f;
    // Stops at the first container that takes the item, so no two receive it. The validity test
    // comes before ItemReceived, as IContainer asks of its callers.
    return std::ranges::any_of(Physics::RaycastAll(mainCamera->ScreenPointToRay(finger), Reach),
                               [&](const RaycastHit& hit) {
                                   const Ref<IContainer> container =
                                       hit.collider ? hit.GetObject().GetComponentInChildren<IContainer>() : nullptr;
                                   return container && item->CanBePutIntoContainer && container->IsValid() &&
                                          container->ItemReceived(item, FlightSeconds);
                               });
}

void DragAndDropController::HandleTapped(Ref<SceneObject> object) {
    // Unlike a drag, a tap counts only on the object that carries the component itself, not on its
    // children.
    const Ref<DraggableObject> item = object ? object->GetComponent<DraggableObject>() : nullptr;
    if (item) objectTapped.Trigger(object);
    if (item) item->Tapped();
}
