/*
 * Blows bubbles while an object is held, by casting a ray from the camera through it and throwing
 * a bubble when the ray meets something on the train layers. The press and release events set and
 * clear the held flag, and the per-frame work does nothing without that flag and a camera. The
 * resting position is stored at start, so that a release can put the object back there.
 */
#include "activities/washing/SpawnObjectInteraction.h"

#include "activities/washing/Bubble.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "input/touch/InteractiveObject.h"

namespace {

constexpr float HeldDepth = 10;  ///< World z while held.
constexpr float BubbleDepth = -5;
constexpr float RayReach = 100;

}  // namespace

void SpawnObjectInteraction::Describe(TypeBuilder<SpawnObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("spawnableObject", &SpawnObjectInteraction::spawnableObject);
    type.Field("spawnInterval", &SpawnObjectInteraction::spawnInterval);
    type.Field("trainLayerMask", &SpawnObjectInteraction::trainLayerMask);
    type.Property("pickedUp", &SpawnObjectInteraction::pickedUp);
    type.Operation("Pressed", &SpawnObjectInteraction::Pressed);
    type.Operation("Released", &SpawnObjectInteraction::Released);
}

void SpawnObjectInteraction::OnCreated() {
    mainCamera = Camera::Main();
    if (interactiveObject) {
        interactiveObject->Pressed().AddListener(Action<>{this, &SpawnObjectInteraction::Pressed});
        interactiveObject->Released().AddListener(Action<>{this, &SpawnObjectInteraction::Released});
    }
    ListenToOtherInteractions();
}

void SpawnObjectInteraction::Pressed() {
    started.Trigger();
    const Vec3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, position.y, HeldDepth});
    currentSpawnIndex = 1;
    pickedUp = true;
}

void SpawnObjectInteraction::Released() {
    pickedUp = false;
    GetTransform().SetPosition(originalPosition);
    finished.Trigger();
}

void SpawnObjectInteraction::OnFrame() {
    if (!pickedUp || !mainCamera) return;
    // The counter stays on a multiple of the interval until a ray hits, and only then returns to
    // 1. With an interval of 3, two frames just count and the third casts; after a miss, every
    // later frame casts again until one hits.
    if (currentSpawnIndex % spawnInterval != 0) {
        ++currentSpawnIndex;
        return;
    }
    const Vec3 position = GetTransform().Position();
    const Ray ray = mainCamera->ScreenPointToRay(Vec2(mainCamera->WorldToScreenPoint(position)));
    Log::Info("Debug ray origin ({}, {}, {})", ray.origin.x, ray.origin.y, ray.origin.z);
    if (!Physics::Raycast(ray, RayReach, trainLayerMask)) return;
    ThrowBubble(spawnableObject, {position.x, position.y, BubbleDepth});
    currentSpawnIndex = 1;
}
