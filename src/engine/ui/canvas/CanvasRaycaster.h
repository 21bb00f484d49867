#pragma once

#include "engine/input/PointerRaycasters.h"
#include "engine/scene/SceneComponent.h"

/// Lets fingers reach the root canvas beside it, and those inside that. Disable it to shut them out.
class CanvasRaycaster : public SceneComponent, public IPointerRaycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

    void OnActivated() override { PointerRaycasters::Get().Add(this); }
    void OnDeactivated() override { PointerRaycasters::Get().Remove(this); }
};
