#pragma once

#include "engine/input/PointerRaycasters.h"
#include "engine/scene/SceneComponent.h"

/// Lets pointer events reach the colliders, zones included, that the camera on its object sees.
class ColliderRaycaster final : public SceneComponent, public IPointerRaycaster {
public:
    static void Describe(TypeBuilder<ColliderRaycaster>& type);

    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

private:
    void OnCreated() override;
    void OnActivated() override { PointerRaycasters::Get().Add(this); }
    void OnDeactivated() override { PointerRaycasters::Get().Remove(this); }

    LayerMask layers = LayerMask::Everything();  ///< Narrows the camera's own mask.
    Ref<Camera> camera;
};
