#pragma once

#include "engine/render/Camera.h"

// Searches over lists of references to components. Of two equally near, the earlier wins.
namespace Quobbin::DistanceUtils {

/// The item for which `measure` is least and below `limit`.
template <class T, class Measure>
Ref<T> Nearest(const std::vector<Ref<T>>& items, float limit, Measure measure) {
    Ref<T> nearest;
    for (const Ref<T>& item : items) {
        const float distance = item ? measure(*item) : Infinity;
        if (!(distance < limit)) continue;
        nearest = item;
        limit = distance;
    }
    return nearest;
}

template <class T>
Ref<T> GetNearestObject(Vec3 target, const std::vector<Ref<T>>& targetObjects) {
    return Nearest(targetObjects, Infinity,
                   [&](const T& each) { return SqrDistance(each.GetTransform().Position(), target); });
}

/// `maxDistance` is in pixels squared.
template <class T>
Ref<T> GetNearestObjectByScreenDistance(Vec3 target, const std::vector<Ref<T>>& targetObjects, const Camera& camera,
                                        float maxDistance) {
    const Vec2 onScreen = camera.WorldToScreenPoint(target);
    return Nearest(targetObjects, maxDistance, [&](const T& each) {
        return SqrDistance(Vec2(camera.WorldToScreenPoint(each.GetTransform().Position())), onScreen);
    });
}

}  // namespace Quobbin::DistanceUtils

namespace DistanceUtils = Quobbin::DistanceUtils;
