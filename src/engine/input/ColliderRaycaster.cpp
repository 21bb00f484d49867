#include "engine/input/ColliderRaycaster.h"

#include "engine/physics/Physics.h"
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
    const float toFarPlane =
        (camera->farClipPlane - camera->nearClipPlane) / Dot(ray.direction, GetTransform().Forward());
    const LayerMask mask = layers & camera->cullingMask & Physics::RayLayers();

    for (const RaycastHit& hit : Physics::RaycastAll(ray, toFarPlane, mask)) {
        hits.push_back({.object = hit.collider->GetObject(),
                        .camera = camera,
                        .worldPosition = hit.point,
                        .cameraDepth = camera->depth,
                        .distance = camera->nearClipPlane + hit.distance});
    }
}
