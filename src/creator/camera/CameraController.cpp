/*
 * Pans and zooms an orthographic camera from the fingers held down, and glides it to a point on
 * request. Presses arrive through two box colliders that travel with the camera; a pressed one is
 * switched off until its finger lifts, so the next finger lands on the other. Each accepted press,
 * and each release that leaves a finger down, starts a new pan measured from that moment. Pans and
 * glides have a counter each, by which a newer routine ends an older one of its kind. Pan
 * positions and glide targets both pass through ClampToCanvas.
 */
#include "creator/camera/CameraController.h"

#include "core/utils/geometry/GeometryUtils.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/routines/Waits.h"
#include "input/pointer/InputHandler.h"

namespace {

constexpr int FingerCount = 2;
constexpr float GlideSeconds = 1;

}  // namespace

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    using Self = CameraController;
    type.Field("cameraPositionEasing", &Self::cameraPositionEasing);
    type.Field("defaultOrthoSize", &Self::defaultOrthoSize);
    type.Field("minMaxZoom", &Self::minMaxZoom);
    type.Field("cameraBounds", &Self::cameraBounds);
    type.Property("fingers", [](const Self& self) { return int(self.inputs.size()); });
    type.Operation("TransferPointerDown", &Self::TransferPointerDown);
}

void CameraController::OnCreated() {
    camera = GetComponent<Camera>();
    for (int i = 0; i < FingerCount; ++i) {
        SceneObject& input = SceneObject::Create(fmt::format("Input ({})", i), GetTransform());
        // Placed at the far plane, so that objects nearer to the camera are in front of it.
        input.GetTransform().SetLocalPosition(Axis::Forward * camera->farClipPlane);
        input.SetLayer(Layer::Named("TapArea3D"));
        const Ref<BoxCollider> collider = input.AddComponent<BoxCollider>();
        const Ref<InputHandler> handler = input.AddComponent<InputHandler>();
        handler->OnPointerDownEvent().AddListener({this, [this, collider](PointerEvent& pointer) {
                                                       collider->SetEnabled(false);
                                                       HandlePointerDown(pointer);
                                                   }});
        handler->OnPointerUpEvent().AddListener({this, [this, collider](PointerEvent& pointer) {
                                                     collider->SetEnabled(true);
                                                     HandlePointerUp(pointer);
                                                 }});
        // Both lists are filled together: TransferPointerDown relies on one index meaning the same
        // input in each.
        inputColliders.push_back(collider);
        inputHandlers.push_back(handler);
    }
}

/// A finger that is lifted while the game is away never says so: forget them all, and take new ones on both
/// colliders.
void CameraController::OnAppFocus(bool hasFocus) {
    if (hasFocus) return;
    inputs.clear();
    // Emptying the list alone would not do: a finger that lands before the next frame would keep
    // the old pan running from its old start.
    ++panRoutineID;
    for (const Ref<BoxCollider>& collider : inputColliders) collider->SetEnabled(true);
}

void CameraController::UpdateInputColliderSizes() {
    const float size = camera->orthographicSize, aspect = camera->Aspect();
    for (const Ref<BoxCollider>& collider : inputColliders) {
        // The orthographic size is half the view's height. At size 20 and aspect 2 the box is 80
        // by 40, exactly the view; at aspect 0.5 it is 40 by 80, larger than the view of 20 by 40.
        collider->SetSize({2 * size * std::max(aspect, 1.0f), 2 * size * std::max(1 / aspect, 1.0f), 1});
    }
}

void CameraController::HandlePointerDown(PointerEvent& pointer) {
    const Ref<PointerEvent> held(&pointer);
    if (std::ranges::find(inputs, held) == inputs.end()) inputs.push_back(held);
    // Another finger shifts the average position at once; a new pan takes that as its start, so
    // the camera doesn't jump.
    StartRoutine(ManualPanRoutine());
}

void CameraController::HandlePointerUp(PointerEvent& pointer) {
    const Ref<PointerEvent> held(&pointer);
    // A pointer that is no longer listed, for example after the focus was lost, is ignored.
    if (std::erase(inputs, held) == 0) return;
    // With no finger left there is no average to take, and the running pan ends by itself.
    if (!inputs.empty()) StartRoutine(ManualPanRoutine());
}

Vec2 CameraController::GetAvgInputPos() const {
    Vec2 sum;
    for (const Ref<PointerEvent>& input : inputs) sum += input->position;
    // Needs at least one finger, or it divides by zero.
    return sum / float(inputs.size());
}

float CameraController::GetPinchValue() const {
    // A constant for a single finger keeps the zoom factor at 1.
    if (inputs.size() < 2) return 1;
    return Distance(inputs[0]->position, inputs[1]->position) / std::min<float>(Screen::Width(), Screen::Height());
}

TimedRoutine CameraController::ManualPanRoutine() {
    const int id = ++panRoutineID;
    const Vec2 startInput = GetAvgInputPos();
    const float startPinch = GetPinchValue(), startSize = camera->orthographicSize;
    const Vec3 startPosition = GetTransform().Position();
    while (!inputs.empty() && id == panRoutineID) {
        const float pinch = GetPinchValue();
        const float factor = pinch > 0 ? startPinch / pinch : 1;
        // Fingers that go from 0.25 to 0.5 apart halve the size, say from 20 to 10; with the
        // default limits of 15 to 30 it stops at 15.
        const float size = Clamp(startSize * factor, defaultOrthoSize * minMaxZoom.x, defaultOrthoSize * minMaxZoom.y);
        camera->orthographicSize = size;

        const float shorter = std::min<float>(Screen::Width(), Screen::Height());
        const Vec2 moved = GetAvgInputPos() - startInput;
        // Negative, so that the ground follows the finger. The vertical move goes into both up and
        // forward because the ground part of each depends on the camera's tilt; the height that
        // results is dropped below.
        const Vec3 offset(-moved.x / shorter * size * 2, -moved.y / shorter * size * 2, -moved.y / shorter * size * 2);
        const Vec3 turned = GetTransform().Rotation() * offset;
        // Counted from the start of the pan and not from the last frame, so clamping and rounding
        // do not add up.
        GetTransform().SetPosition(ClampToCanvas(startPosition + Vec3(turned.x, 0, turned.z)));
        if (inputs.size() >= 2) UpdateInputColliderSizes();
        co_await NextFrame();
    }
}

Vec3 CameraController::GetWorldFocusPoint() const {
    const Transform& transform = GetTransform();
    return Quobbin::Utils::GetPlaneAndRayIntersectionPoint(canvasPlane, Ray(transform.Position(), transform.Forward()),
                                                           true);
}

Vec3 CameraController::FocusOffset() const {
    Vec3 offset = GetTransform().Position() - GetWorldFocusPoint();
    offset.y = 0;
    return offset;
}

Vec3 CameraController::ClampToCanvas(Vec3 pos, float) const {
    // Holds for a position with the camera's present height and rotation. With an offset of −8 in
    // z and a limit of 10, a position of 5 has its focus at 13, is cut to 10 and comes back as 2.
    const Vec3 offset = FocusOffset(), focus = pos - offset;
    const Vec3 centre = cameraBounds.Center(), extents = cameraBounds.Extents();
    const float x = Clamp(focus.x, centre.x - extents.x, centre.x + extents.x);
    const float z = Clamp(focus.z, centre.z - extents.z, centre.z + extents.z);
    return {offset.x + x, pos.y, offset.z + z};
}

bool CameraController::IsWorldPosInFocus(Vec3 worldPos, Vec2 viewportFocusNormalizedArea) const {
    const Vec3 point = camera->WorldToViewportPoint(worldPos);
    // An area of 0.6 by 0.6 leaves a margin of 0.2, so the point must lie between 0.2 and 0.8 on
    // both axes.
    const Vec2 margin = (Vec2(1) - viewportFocusNormalizedArea) / 2.0f;
    return margin.x < point.x && point.x < 1 - margin.x && margin.y < point.y && point.y < 1 - margin.y;
}

void CameraController::ReCentre(Vec3 targetWorldFocusPoint) {
    // The focus point lies on the plane at height 0, so flattening the target keeps the camera's
    // height unchanged.
    targetWorldFocusPoint.y = 0;
    const Vec3 target = GetTransform().Position() + targetWorldFocusPoint - GetWorldFocusPoint();
    StartRoutine(AnimateCameraRoutine(ClampToCanvas(target), GlideSeconds, 0));
}

TimedRoutine CameraController::AnimateCameraRoutine(Vec3 targetPos, float duration, float delay) {
    const int id = ++animateCameraRoutineID;
    const Vec3 start = GetTransform().Position();
    for (float time = -delay; time < duration && id == animateCameraRoutineID;) {
        time += Time::DeltaTime();
        const float k = Clamp01(cameraPositionEasing.Evaluate(Clamp01(time / duration)));
        GetTransform().SetPosition(start + (targetPos - start) * k);
        // A drag takes over from the glide; a finger that merely rests does not stop it.
        if (std::ranges::any_of(inputs, [](const Ref<PointerEvent>& input) { return input->isDragging; })) co_return;
        co_await NextFrame();
    }
}

void CameraController::TransferPointerDown(PointerEvent& pointer) {
    for (std::size_t i = 0; i < inputColliders.size(); ++i) {
        // A disabled collider already has a finger. When both are taken, the pointer is left
        // untouched.
        if (!inputColliders[i]->IsEnabled()) continue;
        pointer.delta = {};
        pointer.Retarget(inputColliders[i]->GetObject());
        inputHandlers[i]->OnPointerDown(pointer);
        inputHandlers[i]->OnBeginDrag(pointer);
        return;
    }
}
