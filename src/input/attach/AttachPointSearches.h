#pragma once

#include "core/utils/geometry/DistanceUtils.h"
#include "core/utils/geometry/GeometryUtils.h"
#include "input/attach/AttachPoint.h"

// With `checkSnapDistance`, only points within their own snap radius count.
namespace Quobbin::DistanceUtils {

/// The point that passes `qualifies` and lies nearest, on screen, to the line from the item to the finger.
template <class T, class Qualifies>
Ref<T> NearestToDrag(Vec3 targetPos, Vec2 inputScreenPos, const std::vector<Ref<T>>& attachPoints, const Camera& cam,
                     bool checkSnapDistance, Qualifies qualifies) {
    const Vec2 item = cam.WorldToScreenPoint(targetPos);
    return Nearest(attachPoints, Infinity, [&](const T& point) {
        const float sqrDistance = Utils::SqrDistanceToSegment2D(cam.WorldToScreenPoint(point.GetTransform().Position()),
                                                                item, inputScreenPos);
        const bool isInReach = !checkSnapDistance || sqrDistance < point.SnapDistance() * point.SnapDistance();
        return isInReach && qualifies(point) ? sqrDistance : Infinity;
    });
}

/// Any point, taken or not, by its distance from the item alone.
template <class T>
Ref<T> GetNearestAttachPointByScreenDistance(Vec3 targetPos, const std::vector<Ref<T>>& attachPoints, const Camera& cam,
                                             bool checkSnapDistance) {
    return NearestToDrag(targetPos, cam.WorldToScreenPoint(targetPos), attachPoints, cam, checkSnapDistance,
                         [](const T&) { return true; });
}

/// An available point, or the one that holds `attachableItem`.
template <class T>
Ref<T> GetNearestAttachPointByScreenDistance(Vec3 targetPos, Vec2 inputScreenPos,
                                             const std::vector<Ref<T>>& attachPoints, const Camera& cam,
                                             bool checkSnapDistance, Ref<IAttachable> attachableItem = nullptr) {
    return NearestToDrag(targetPos, inputScreenPos, attachPoints, cam, checkSnapDistance,
                         [&](const T& point) { return point.IsAvailable() || point.IsOccupiedBy(attachableItem); });
}

}  // namespace Quobbin::DistanceUtils
