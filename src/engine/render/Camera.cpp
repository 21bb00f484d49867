/*
 * Converts between world, viewport and camera space, and builds the matrices for drawing and
 * culling. HalfExtentsAt is the root of it all: the point conversions, rays, projection and planes
 * take their size from it, so they agree in both perspective and orthographic mode. An active
 * camera is on the graphics roster, which Main searches first.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Priority(EnginePriority);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClipPlane", &Camera::nearClipPlane);
    type.Field("farClipPlane", &Camera::farClipPlane);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("depth", &Camera::depth);
    type.Field("overlay", &Camera::overlay);
    type.Field("background", &Camera::background);
    type.Field("backgroundColor", &Camera::backgroundColor);
}

Ref<Camera> Camera::Main() {
    const auto isMain = [](const auto& camera) {
        return camera->IsEnabled() && camera->GetObject().Tag() == "MainCamera";
    };
    for (Camera* camera : Graphics::Get().cameras.Members()) {
        if (isMain(camera)) return camera;
    }
    // While a scene is being born, its camera may not have been activated yet.
    for (const Ref<Camera> camera : Scene::FindComponents<Camera>()) {
        if (isMain(camera)) return camera;
    }
    return nullptr;
}

void Camera::OnActivated() { entry.Join(Graphics::Get().cameras, *this); }

// A texture counts as at least 1 by 1, so that Aspect never divides by a zero height there.
Vec2 Camera::PixelSize() const { return targetTexture ? Vec2(glm::max(targetTexture->Size(), 1)) : Screen::Size(); }

// With 90 degrees and an aspect of 2, distance 10 gives (20, 10). An orthographic camera ignores
// the distance.
Vec2 Camera::HalfExtentsAt(float distance) const {
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
    const Vec2 half = HalfExtentsAt(local.z);
    // In perspective, a point level with the camera has no extents to divide by and yields zeros.
    // Behind the camera the extents are negative, which mirrors x and y, so callers must look at
    // the sign of z.
    return half.y == 0 ? Vec3{} : Vec3(Vec2(local) / half * 0.5f + 0.5f, local.z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtentsAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // The sideways shift for one unit of depth, which is why z is 1 below and the direction is not
    // of unit length off the centre. Orthographic rays are parallel.
    const Vec2 slope = orthographic ? Vec2{} : (point * 2.0f - 1.0f) * HalfExtentsAt(1);
    return {ViewportToWorldPoint({point, nearClipPlane}), GetTransform().Rotation() * Vec3(slope, 1)};
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtentsAt(nearClipPlane);
    if (orthographic) return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    return glm::frustum(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Mat4 Camera::ViewProjection() const {
    // Built with a scale of 1, so that the object's own scale does not distort the view.
    return Projection() * InverseAffine(ComposeMatrix(GetTransform().Position(), GetTransform().Rotation(), Vec3(1)));
}

// Maps the unit square onto the visible rectangle at that distance: (0, 0) is its bottom left
// corner and (1, 1) its top right.
Mat4 Camera::PlaneAt(float distance) const {
    return ComposeMatrix(ViewportToWorldPoint({0, 0, distance}), GetTransform().Rotation(),
                         {HalfExtentsAt(distance) * 2.0f, 1});
}

Viewpoint Camera::GetViewpoint() const {
    return {
        .position = GetTransform().Position(),
        .rotation = GetTransform().Rotation(),
        .viewProjection = ViewProjection(),
        .aspect = Aspect(),
        .nearPlane = PlaneAt(nearClipPlane),
        .farPlane = PlaneAt(farClipPlane),
    };
}
