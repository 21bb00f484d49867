/*
 * Carries one held prop from the palette to its place. Each late frame finds the holding finger by
 * its index, casts a ray from the camera to the ground and moves the prop to the snapped hit; a
 * release then tries the position the prop last reached. The hold in selectedObject links these
 * steps and is emptied before the prop is placed or discarded. Placing registers the prop's
 * collider as an obstacle, and deleting withdraws it.
 */
#include "creator/placement/ObjectPlacementController.h"

#include "creator/builder/JourneyMaker.h"
#include "creator/placement/GridObject.h"
#include "creator/placement/ObjectHighlighter.h"
#include "creator/placement/ObjectPlacementValidator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Cindergrove::ObjectPlacement {

namespace {

constexpr float RayLength = 1000;

}  // namespace

void ObjectPlacementController::Describe(TypeBuilder<ObjectPlacementController>& type) {
    using Self = ObjectPlacementController;
    type.Inject(&Self::inputService);
    type.Field("gridCellSize", &Self::gridCellSize);
    type.Field("placementValidator", &Self::placementValidator);
    type.Field("raycastCamera", &Self::raycastCamera);
    type.Field("groundLayerMask", &Self::groundLayerMask);
    type.Field("objectDragBegan", &Self::objectDragBegan);
    type.Field("objectPlaced", &Self::objectPlaced);
    type.Field("objectDeleted", &Self::objectDeleted);
    type.Field("gridObjectSelected", &Self::gridObjectSelected);
    type.Field("tappedEmpty", &Self::tappedEmpty);
    type.Field("journeyMaker", &Self::journeyMaker);
    type.Property("isHolding", &Self::IsHolding);
}

void ObjectPlacementController::OnStarted() {
    inputService->Released().AddListener({this, &ObjectPlacementController::OnReleased});
    inputService->TargetTapped().AddListener({this, &ObjectPlacementController::OnTappedObject});
}

void ObjectPlacementController::SelectObject(Ref<SceneObject> objectToSelect, int touchIndex) {
    Log::Info("SelectObject {}, touch index {}", objectToSelect ? objectToSelect->Name() : "None", touchIndex);
    if (IsHolding()) Destroy(selectedObject->object);
    selectedObject = Held{objectToSelect, touchIndex};
    objectDragBegan.Invoke();
}

void ObjectPlacementController::OnLateFrame() {
    if (!IsHolding()) return;
    const Ref<SceneObject> prop = selectedObject->object;
    const Touches touches = inputService->ActiveTouches();
    const auto touch =
        std::ranges::find_if(touches, [&](const TouchPtr& each) { return each->index == selectedObject->touchIndex; });
    // The finger is gone and no release has ended the hold, so the prop is dropped rather than
    // placed. The hold is emptied before Discard raises its event, so a listener that selects
    // another prop does not have its new hold wiped.
    if (touch == touches.end()) {
        selectedObject.reset();
        return Discard(prop);
    }
    const std::optional<RaycastHit> hit =
        Physics::Raycast(raycastCamera->ScreenPointToRay((*touch)->currentPosition), RayLength, groundLayerMask);
    // With no ground under the finger, the prop keeps its last position and colour.
    if (!hit) return;
    // Rounds x and z to the nearest multiple of the cell and takes the height from the ground.
    // With a cell of 5, x = 12 gives 2.4, then 2, then 10, while x = 13 gives 15. The cell size
    // must not be zero.
    const Vec3 snapped(float(RoundToInt(hit->point.x / gridCellSize)) * gridCellSize, hit->point.y,
                       float(RoundToInt(hit->point.z / gridCellSize)) * gridCellSize);
    prop->GetTransform().SetPosition(snapped);
    const Ref<ObjectHighlighterController> highlight = prop->GetComponent<ObjectHighlighterController>();
    if (!highlight) return;
    highlight->SetHighlighterActiveness(true);
    // The release runs this same check, so the colour foretells its answer. The GridObject is
    // dereferenced unchecked: a prop with a highlighter must have one.
    highlight->SetValidPosition(placementValidator->IsPlacementValid(*prop->GetComponent<GridObject>(), snapped));
}

/// Lifting any finger ends the hold.
void ObjectPlacementController::OnReleased(TouchPtr) {
    // A hold can exist with an empty object reference, which IsHolding reports as false; it is
    // cleared here too.
    if (!IsHolding()) return selectedObject.reset();
    const Ref<SceneObject> prop = selectedObject->object;
    selectedObject.reset();
    if (!PlaceObject(prop, prop->GetTransform().Position(), true, true)) Discard(prop);
}

// The position serves only the check: the caller must already have moved the prop there. A refusal
// returns before anything has changed, which leaves the prop's fate to the caller.
bool ObjectPlacementController::PlaceObject(Ref<SceneObject> go, Vec3 position, bool propagateEvent,
                                            bool validatePlacement) {
    if (validatePlacement && !placementValidator->IsPlacementValid(*go->GetComponent<GridObject>(), position)) {
        return false;
    }
    if (const Ref<Collider> collider = go->GetComponent<Collider>()) journeyMaker->AddEnvironmentObstacle(collider);
    if (const auto highlight = go->GetComponent<ObjectHighlighterController>()) {
        highlight->SetHighlighterActiveness(false);
    }
    if (propagateEvent) objectPlaced.Invoke(go);
    return true;
}

// The order matters: the obstacle is withdrawn and OnWillBeDeleted raised while the prop still
// exists, and objectDeleted follows once it is gone.
void ObjectPlacementController::DeleteObject(Ref<SceneObject> go) {
    if (!go) return;
    if (const Ref<Collider> collider = go->GetComponent<Collider>()) journeyMaker->RemoveEnvironmentObstacle(collider);
    OnWillBeDeleted.Invoke(go);
    DestroyImmediately(go);
    objectDeleted.Invoke();
}

// Ends a hold that led to no placement, so unlike DeleteObject it withdraws no obstacle and leaves
// objectDeleted silent.
void ObjectPlacementController::Discard(Ref<SceneObject> go) {
    OnWillBeDeleted.Invoke(go);
    DestroyImmediately(go);
}

// A tap on an object without a GridObject counts as a tap on nothing.
void ObjectPlacementController::OnTappedObject(Ref<SceneObject> go) {
    if (go && go->GetComponent<GridObject>()) return gridObjectSelected.Invoke(go->GetComponent<GridObject>());
    tappedEmpty.Invoke();
}

}  // namespace Cindergrove::ObjectPlacement
