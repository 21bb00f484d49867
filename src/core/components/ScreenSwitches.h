#pragma once

#include "engine/scene/SceneComponent.h"

/// Shows its targets on tablet-shaped or on phone-shaped screens. The scene's own arrangement stands until the
/// screen first changes size.
class AspectRatioEnabler : public SceneComponent {
public:
    static void Describe(TypeBuilder<AspectRatioEnabler>& type);

private:
    void OnStarted() override;
    void OnFrame() override;
    void ShowTargets(bool show) const;

    bool IsIPadAspect = false;
    bool IsIPhoneAspect = false;
    std::vector<Ref<SceneObject>> targets;
    Vec2 lastScreenSize;
};

/// Shows one of two objects by the way the screen is held. A square one counts as landscape.
class DualOrientation : public SceneComponent {
public:
    static void Describe(TypeBuilder<DualOrientation>& type);

private:
    void OnFrame() override;

    Ref<SceneObject> portrait;
    Ref<SceneObject> landScape;
    std::optional<bool> wasPortrait;
};
