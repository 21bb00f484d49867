#pragma once

#include "engine/assets/Asset.h"
#include "input/interactions/InteractionBase.h"

class Animator;
class AnimatorController;

/// Plays its animator's "OnTouch" at every trigger.
class OnTouchAnimatorObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<OnTouchAnimatorObjectInteraction>& type);

    void Trigger() override;

private:
    Ref<Animator> animator;
};

/// The same, once only.
class OnTouchAnimatorOnceObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<OnTouchAnimatorOnceObjectInteraction>& type);

    void Trigger() override;

private:
    Ref<Animator> animator;
    bool used = false;
};

/// The same, again once the animation is over.
class OnTouchAnimatorRepeatableObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<OnTouchAnimatorRepeatableObjectInteraction>& type);

    void Trigger() override;

private:
    TimedRoutine Rearm();

    Ref<Animator> animator;
    bool used = false;
};

/// Gives an animator another state machine as it starts.
class OverrideAnimator : public SceneComponent {
public:
    static void Describe(TypeBuilder<OverrideAnimator>& type);

private:
    void OnStarted() override;

    Ref<Animator> animator;
    AssetRef<AnimatorController> overrideController;
};

/// Waves now and then, so that a child sees that something can be touched. It stops for good once its object is off.
class IdleTapInviteSignalScript : public SceneComponent {
public:
    static void Describe(TypeBuilder<IdleTapInviteSignalScript>& type);

private:
    void OnStarted() override { StartRoutine(Signal()); }
    TimedRoutine Signal();

    Ref<Animator> animator;
    float secondsBetweenSignals = 10;
};

/// Turns the sails the other way round in the evening.
class WindmillController : public SceneComponent {
public:
    static void Describe(TypeBuilder<WindmillController>& type);

private:
    void OnStarted() override;

    std::vector<Ref<Animator>> windmillAnimators;
};
