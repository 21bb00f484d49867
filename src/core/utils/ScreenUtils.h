#pragma once

#include "core/utils/Utils.h"
#include "engine/render/Camera.h"

namespace Quobbin::Utils {

bool IsDeviceAspectLargerThan(float value);
inline bool IsWideScreenDevice() { return IsDeviceAspectLargerThan(1.5f); }

inline bool IsVisibleByCamera(Vec3 point, const Camera& camera) { return camera.GetFrustum().Contains(point); }
/// Whether it falls in the middle `normalizedScreenArea` of the view. A point behind the camera can pass.
bool IsPosVisible(Vec3 worldPos, Vec2 normalizedScreenArea, const Camera& camera);

// Where the view's edge is, level with `position` along the camera's right axis.
Vec3 ScreenLeftPosition(const Camera& camera, Vec3 position);
Vec3 ScreenRightPosition(const Camera& camera, Vec3 position);
// `position` raised or lowered to the view's edge, for a camera that looks along +z.
Vec3 ScreenTopPosition(const Camera& camera, Vec3 position);
Vec3 ScreenBottomPosition(const Camera& camera, Vec3 position);

inline Vec3 ScreenLeftPosition(const Camera& camera, const Transform& at) {
    return ScreenLeftPosition(camera, at.Position());
}
inline Vec3 ScreenRightPosition(const Camera& camera, const Transform& at) {
    return ScreenRightPosition(camera, at.Position());
}
inline Vec3 ScreenTopPosition(const Camera& camera, const Transform& at) {
    return ScreenTopPosition(camera, at.Position());
}
inline Vec3 ScreenBottomPosition(const Camera& camera, const Transform& at) {
    return ScreenBottomPosition(camera, at.Position());
}

/// Through the camera and one side of its view: 0 for the left, 1 for the right.
Plane ViewSidePlane(const Camera& camera, float viewportX);

}  // namespace Quobbin::Utils
