#pragma once

#include "engine/scene/SceneComponent.h"

/// Shows `content` only while the parents allow our other apps to be shown, and hides it as soon as they switch
/// them off.
class CrossPromotionSwitch : public SceneComponent {
public:
    static void Describe(TypeBuilder<CrossPromotionSwitch>& type);

private:
    void OnCreated() override { Apply(); }
    void OnFrame() override { Apply(); }
    void Apply();

    Ref<SceneObject> content;
};
