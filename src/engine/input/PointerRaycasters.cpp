/*
 * Gathers the hits of all active raycasters into one list and sorts it, so that canvases and
 * cameras compete for the finger by the same rules.
 */
#include "engine/input/PointerRaycasters.h"

#include <algorithm>

namespace {

bool IsInFront(const PointerHit& a, const PointerHit& b) {
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.distance < b.distance;
}

}  // namespace

std::vector<PointerHit> PointerRaycasters::RaycastAll(Vec2 screenPoint) const {
    std::vector<PointerHit> hits;
    for (const Ref<IPointerRaycaster> raycaster : raycasters) {
        if (raycaster) raycaster->Raycast(screenPoint, hits);
    }
    // It has to be stable: `ColliderRaycaster` can give a rider and its carrier equal distances
    // and relies on their order.
    std::ranges::stable_sort(hits, IsInFront);
    return hits;
}
