#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Layers.h"
#include "input/interactions/InteractionBase.h"

class Camera;
class ObjectTemplate;

/// Something to hold up and wave about: while held over anything on its layers, it blows bubbles.
class SpawnObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<SpawnObjectInteraction>& type);

    void Pressed();
    void Released();
    bool IsPickedUp() const { return pickedUp; }

private:
    void OnCreated() override;
    void OnStarted() override { originalPosition = GetTransform().Position(); }
    void OnFrame() override;

    AssetRef<ObjectTemplate> spawnableObject;  ///< The bubble.
    int spawnInterval = 1;                     ///< Frames between bubbles, at the most.
    LayerMask trainLayerMask;
    int currentSpawnIndex = 1;
    bool pickedUp = false;
    Vec3 originalPosition{};
    Ref<Camera> mainCamera;
};
