#pragma once

#include "engine/scene/SceneComponent.h"

class Animator;
class InteractiveObject;
class RecycleActivityController;

/// The upcycling machine's big button. It goes down and clicks on every press; only a ready machine answers it.
class ButtonPressObjectInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<ButtonPressObjectInteraction>& type);

    void Pressed();
    void Released();

private:
    void OnStarted() override;

    Ref<InteractiveObject> interactiveObject;
    Ref<Animator> animator;
    Ref<RecycleActivityController> recycleActivityController;
};
