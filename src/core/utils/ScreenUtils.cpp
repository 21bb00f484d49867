/*
 * Tests points against the camera's view and finds where the view's edges lie. The left and right
 * edges come from meeting a ray with a side plane, the top and bottom ones from converting a
 * viewport height at the position's depth.
 */
#include "core/utils/ScreenUtils.h"

#include "core/utils/geometry/GeometryUtils.h"
#include "engine/platform/Screen.h"

namespace Quobbin::Utils {
namespace {

Vec3 AtViewportHeight(const Camera& camera, Vec3 position, float viewportY) {
    // Depth is taken along world z, which is why the camera has to look that way.
    const float depth = position.z - camera.GetTransform().Position().z;
    return With(position, {.y = camera.ViewportToWorldPoint({0, viewportY, depth}).y});
}

}  // namespace

// A 1920 by 1080 screen gives about 1.78, which passes the 1.5 of IsWideScreenDevice.
bool IsDeviceAspectLargerThan(float value) { return Screen::Size().x / Screen::Size().y > value; }

bool IsPosVisible(Vec3 worldPos, Vec2 normalizedScreenArea, const Camera& camera) {
    // An area of 0.8 leaves a margin of 0.1 on each side, so x and y must lie strictly between 0.1
    // and 0.9.
    const Vec2 point = camera.WorldToViewportPoint(worldPos), margin = (1.0f - normalizedScreenArea) / 2.0f;
    return point.x > margin.x && point.x < 1 - margin.x && point.y > margin.y && point.y < 1 - margin.y;
}

Plane ViewSidePlane(const Camera& camera, float viewportX) {
    return {camera.GetTransform().Position(), camera.ViewportToWorldPoint({viewportX, 1, 1}),
            camera.ViewportToWorldPoint({viewportX, 0, 1})};
}

Vec3 ScreenLeftPosition(const Camera& camera, Vec3 position) {
    return GetPlaneAndRayIntersectionPoint(ViewSidePlane(camera, 0), {position, -camera.GetTransform().Right()}, true);
}

Vec3 ScreenRightPosition(const Camera& camera, Vec3 position) {
    return GetPlaneAndRayIntersectionPoint(ViewSidePlane(camera, 1), {position, camera.GetTransform().Right()}, true);
}

Vec3 ScreenTopPosition(const Camera& camera, Vec3 position) { return AtViewportHeight(camera, position, 1); }

Vec3 ScreenBottomPosition(const Camera& camera, Vec3 position) { return AtViewportHeight(camera, position, 0); }

}  // namespace Quobbin::Utils
