/*
 * Turns a screen point into a ray from the camera beside it and appends a hit for each collider
 * that the ray meets before the far plane.
 */
#include "engine/input/ColliderRaycaster.h"

#include <algorithm>

#include "engine/input/FingerRays.h"
#include "engine/render/Camera.h"

void ColliderRaycaster::Describe(TypeBuilder<ColliderRaycaster>& type) {
    type.Field("layers", &ColliderRaycaster::layers);
}

void ColliderRaycaster::OnCreated() {
    camera = GetComponent<Camera>();
    if (!camera) throw DataError("it needs a Camera on its object");
}

void ColliderRaycaster::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // A slanted ray needs more length for the same depth: with planes at 1 and 101 and a dot
    // product of 0.5, it is 200.
    const float toFarPlane =
        (camera->farClipPlane - camera->nearClipPlane) / Dot(ray.direction, GetTransform().Forward());
    // A layer has to be in all three masks.
    const LayerMask mask = layers & camera->cullingMask & Physics::RayLayers();

    // What a rider rides on keeps its place behind it: no hit is given a smaller distance than the one before.
    float distance = 0;
    for (const RaycastHit& hit : FingerRays::MeetAll(ray, toFarPlane, mask)) {
        // A rider at 6 listed before its carrier at 4 gives both 6.
        distance = std::max(distance, hit.distance);
        hits.push_back({.object = hit.collider->GetObject(),
                        .camera = camera,
                        .worldPosition = hit.point,
                        .cameraDepth = camera->depth,
                        .distance = camera->nearClipPlane + distance});
    }
}
