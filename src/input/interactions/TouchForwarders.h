#pragma once

#include "engine/events/SceneEvent.h"
#include "input/interactions/InteractionBase.h"

/// Turns an object's presses and releases into scene events.
class ButtonObjectInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<ButtonObjectInteraction>& type);

private:
    void OnCreated() override;

    Ref<InteractiveObject> interactiveObject;
    SceneEvent<> onPressed;
    SceneEvent<> onReleased;
};

/// Turns its object's taps into a scene event. It has no other source, and never starts or finishes.
class TappableInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<TappableInteraction>& type);

    SceneEvent<>& OnTargetTapped() { return onTargetTapped; }

private:
    void OnCreated() override;

    SceneEvent<> onTargetTapped;
};
