/*
 * Casts a ray where a finger lands and keeps the object that it meets as the subject of later
 * gestures. A press fills currentObject, a release moves it to lastObject, and a tap uses up
 * lastObject, so the gesture service must raise Released before Tapped. Press, release and tap
 * first trigger an event here and then tell the object's own raycast targets; long presses and
 * drags trigger the event alone. When there is no object, only a long press is still announced.
 */
#include "input/touch/InputRaycastService.h"

#include "core/utils/Utils.h"
#include "engine/input/EventSystem.h"
#include "engine/input/FingerRays.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "input/touch/InteractiveObject.h"

namespace Pellimore::Inputs {
namespace {

/// A listener may destroy the object at any point.
template <class Tell>
void TellTargets(Ref<SceneObject> object, Tell tell) {
    if (!object) return;
    for (const Ref<IRaycastTarget>& target : object->GetComponents<IRaycastTarget>()) {
        if (target) std::invoke(tell, *target);
    }
}

}  // namespace

InputRaycastService::InputRaycastService(IInputGestureService& inputGestureService) {
    // With the touch as their argument, so that they keep their place ahead of all later typed listeners.
    inputGestureService.Pressed().AddListener({this, &InputRaycastService::HandlePressed});
    inputGestureService.Released().AddListener({this, [this](const TouchPtr&) { HandleReleased(); }});
    inputGestureService.Tapped().AddListener({this, [this](const TouchPtr&) { HandleTapped(); }});
    inputGestureService.LongPressed().AddListener({this, [this](const TouchPtr&) { HandleLongPressed(); }});
    inputGestureService.DragBegan().AddListener({this, &InputRaycastService::HandleDragBegan});
}

void InputRaycastService::SetCamera(Ref<Camera> newCamera) {
    if (!newCamera) return;
    camera = newCamera;
    // The layers are worked out once here, so a later change to the camera's culling mask takes
    // effect when SetCamera is called again.
    hittableLayers = camera->cullingMask & Physics::RayLayers();
}

Ray InputRaycastService::GetRayFromScreenPosition(Vec2 screenPosition) const {
    return camera->ScreenPointToRay(screenPosition);
}

void InputRaycastService::ForceCurrentObject(Ref<SceneObject> gameObject, int) {
    // Releasing first gives the former object its closing event before it is replaced.
    HandleReleased();
    currentObject = gameObject;
}

TimedRoutine InputRaycastService::DrawDebugRay(Ray ray) {
    return Utils::DoActionForDuration(debugRayDuration, [ray](float) {
        Graphics::Get().debugLines.Add(ray.origin, ray.GetPoint(debugRayLength), {0, 0, 1, 1});
    });
}

void InputRaycastService::HandlePressed(const TouchPtr& touch) {
    // Done at the first press that finds no camera, so none need be set beforehand.
    if (!camera) SetCamera(Camera::Main());
    if (!camera) return;
    const Ray ray = GetRayFromScreenPosition(touch->currentPosition);
    if (showDebugRay) Routines::Get().Start(DrawDebugRay(ray), this);

    // A covered position counts as a miss and leaves currentObject null, so the gestures that
    // follow do not reach the object behind.
    const auto hit =
        IsCovered(touch->currentPosition) ? std::nullopt : FingerRays::MeetFirst(ray, rayLength, hittableLayers);
    const Ref<SceneObject> object = hit ? &hit->collider->GetObject() : nullptr;
    if (object) onRaycastPressed.Trigger(object);
    TellTargets(object, [&](IRaycastTarget& target) {
        target.OnPressed();
        target.OnDrag(touch);
    });
    currentObject = object;
}

void InputRaycastService::HandleReleased() {
    if (currentObject) onRaycastReleased.Trigger(currentObject);
    TellTargets(currentObject, &IRaycastTarget::OnReleased);
    lastObject = std::exchange(currentObject, nullptr);
}

void InputRaycastService::HandleTapped() {
    if (lastObject) onRaycastTapped.Trigger(lastObject);
    TellTargets(lastObject, &IRaycastTarget::OnTapped);
    // Cleared so that one release can serve one tap at most.
    lastObject = nullptr;
}

void InputRaycastService::HandleDragBegan(const TouchPtr& touch) {
    if (currentObject) onRaycastDragBegan.Trigger(currentObject, touch);
}

bool CGVInputRaycastService::IsCovered(Vec2 screenPosition) const {
    const Ref<EventSystem> events = EventSystem::Current();
    const auto isInterface = [](const PointerHit& hit) {
        return static_cast<bool>(hit.object->GetComponent<RectTransform>());
    };
    // Without an event system nothing counts as covered.
    return events && std::ranges::any_of(events->RaycastAll(screenPosition), isInterface);
}

}  // namespace Pellimore::Inputs
