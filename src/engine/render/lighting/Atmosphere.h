#pragma once

#include "engine/render/Roster.h"
#include "engine/render/lighting/Lighting.h"
#include "engine/scene/SceneComponent.h"

/// A scene's light and sky. The one activated last counts; without any, the defaults do.
class Atmosphere : public SceneComponent {
public:
    static void Describe(TypeBuilder<Atmosphere>& type);

    void OnActivated() override;
    void OnDeactivated() override { entry.Leave(); }

    Lighting morning;
    Lighting evening = Lighting::Evening();

private:
    Roster<Atmosphere>::Entry entry;
};
