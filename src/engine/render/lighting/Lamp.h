#pragma once

#include "engine/render/Roster.h"
#include "engine/render/lighting/Lighting.h"
#include "engine/scene/SceneComponent.h"

/// Lights what is round it at evening. Only the few nearest to the middle of the view shine at once.
class Lamp : public SceneComponent {
public:
    static void Describe(TypeBuilder<Lamp>& type);

    PointLight GetLight(float night) const;

    void OnActivated() override;
    void OnDeactivated() override { entry.Leave(); }

    Color color{1, 0.787f, 0.49f};
    float intensity = 1.9f;
    float reach = 6.5f;
    bool alwaysOn = false;

private:
    Roster<Lamp>::Entry entry;
};
