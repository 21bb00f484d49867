/*
 * Keeps a root canvas the size of the screen in canvas units and poses it, either in pixels or on
 * a plane before its camera. Camera and scale are taken from the root, so nested canvases share
 * them and FitToScreen passes them over. The conversions between world, screen and clip space
 * branch on that same camera.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/canvas/CanvasScaler.h"

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<UiElement>();
    type.Field("camera", &Canvas::camera);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::OnCreated() {
    UiElement::OnCreated();
    FitToScreen();
}

void Canvas::OnActivated() {
    UiSystem::Get().Add(*this);
    // An inactive canvas is not in the system's list, so it may have missed changes of the screen.
    FitToScreen();
}

void Canvas::OnDeactivated() { UiSystem::Get().Remove(*this); }

void Canvas::SetCamera(Ref<Camera> newCamera) {
    camera = newCamera;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Root().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

const Canvas& Canvas::Root() const {
    const Ref<Transform> parent = GetTransform().Parent();
    // Starts at the parent, because a search from its own object would find this canvas again.
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Mat4 Canvas::WorldToClip() const {
    if (const Ref<Camera> eye = GetCamera()) return eye->ViewProjection();
    // Maps pixels to -1 to 1: on a screen 1920 wide, x = 960 gives 960 * 2 / 1920 - 1 = 0.
    return ComposeMatrix({-1, -1, 0}, {}, {2.0f / Screen::Size(), 1});
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Ref<Camera> eye = GetCamera();
    return eye ? eye->WorldToScreenPoint(point) : point;
}

Ray Canvas::ScreenPointToRay(Vec2 screenPoint) const {
    const Ref<Camera> eye = GetCamera();
    return eye ? eye->ScreenPointToRay(screenPoint) : Ray({screenPoint, 0}, Axis::Forward);
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const Vec2 size = Screen::Size() / ScaleFactor();
    if (RectTransform& rect = GetRectTransform(); rect.SizeDelta() != size) {
        // With coinciding anchors the size delta is the whole size, whatever the parent measures.
        rect.SetAnchor(Anchor::Center);
        rect.SetSizeDelta(size);
    }
    // World units are pixels here: at factor 2, a screen 1920 wide gets 960 units scaled by 2.
    if (!camera) return SetPose({Screen::Size() / 2.0f, 0}, {}, ScaleFactor());

    const Vec3 middle = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    // From the middle to the top edge is half the visible height at that distance. If it comes to
    // 10 and the canvas is 1000 units high, the scale is 0.01.
    const float height = 2 * Distance(middle, camera->ViewportToWorldPoint({0.5f, 1, planeDistance}));
    SetPose(middle, camera->GetTransform().Rotation(), height / size.y);
}

/// Leaves a canvas that is in place untouched, so that its elements keep their world poses.
void Canvas::SetPose(Vec3 position, Quat rotation, float scale) {
    Transform& transform = GetTransform();
    const Ref<Transform> parent = transform.Parent();
    const Vec3 localPosition = parent ? parent->InverseTransformPoint(position) : position;
    const Quat localRotation = parent ? Inverse(parent->Rotation()) * rotation : rotation;
    // Divides out the parent's scale, so 1 under a parent of 2 becomes 0.5. The lower bound
    // prevents a division by zero.
    const Vec3 localScale = scale / (parent ? glm::max(parent->WorldScale(), TinyLength) : Vec3(1));
    const bool isInPlace = transform.LocalPosition() == localPosition && transform.LocalRotation() == localRotation &&
                           transform.LocalScale() == localScale;
    if (!isInPlace) transform.SetLocalPose(localPosition, localRotation, localScale);
}
