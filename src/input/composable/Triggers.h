/*
 * Scene components that react to a moment or a call. Three of them turn an activation, a tap or
 * the end of a countdown into a SceneEvent, so that listeners need not know what set it off. The
 * countdown and the list of objects share the IPerformable entry point, so a caller can start
 * either through the same call, and the countdown can be cancelled as well.
 */
#pragma once

#include "input/composable/Operator.h"
#include "input/recognisers/TouchInputs.h"

namespace CGV::Composable {

enum class ActivationType { NonRepeatingRandom, TrueRandom, Iterative };

/// Switches one of its objects on and the rest off.
class ActivateFromList : public SceneComponent, public IPerformable {
public:
    static void Describe(TypeBuilder<ActivateFromList>& type);

    void Perform() override;

private:
    Ref<SceneObject> Choose() const;

    ActivationType activationType = ActivationType::NonRepeatingRandom;
    std::vector<Ref<SceneObject>> sceneObjects;
    Ref<SceneObject> current;
};

class OnEnableEditorEvent : public SceneComponent {
public:
    static void Describe(TypeBuilder<OnEnableEditorEvent>& type);

private:
    void OnActivated() override { onEnable.Invoke(); }

    SceneEvent<> onEnable;
};

class OnTapEditorEvent : public CgvAbstractTappable {
public:
    static void Describe(TypeBuilder<OnTapEditorEvent>& type);

private:
    // The base class decides what counts as a tap; this only passes it on, with no data.
    void HandleTap() override { onTap.Invoke(); }

    SceneEvent<> onTap;
};

class OnTimerEditorEvent : public SceneComponent, public IPerformable, public ICancelable {
public:
    static void Describe(TypeBuilder<OnTimerEditorEvent>& type);

    /// Starts the countdown afresh.
    void Perform() override;
    void RestartTimer() { Perform(); }
    void Cancel() override;

private:
    void OnStarted() override;
    void OnActivated() override;
    TimedRoutine CountDown();

    bool doOnStart = false;
    bool doOnEnable = false;
    bool isRepeating = false;
    float defaultDuration = 0.5f;
    CancelType cancelType = CancelType::Kill;
    SceneEvent<> onTimeout;
};

}  // namespace CGV::Composable
