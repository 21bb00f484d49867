#pragma once

#include "engine/animation/AnimatorParameters.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneComponent.h"

class AnimatorController;
class AnimatorRig;

struct AnimatorStateInfo {
    bool isLooping = false;
    float length = 0;  ///< Seconds, at speed 1.
    float speed = 0;
};

/// Plays a state machine from content/animation/ on its object and the parts below. See docs/animation.md.
/// A disabled animator freezes; one whose object was inactive starts afresh, keeping all parameters but triggers.
class Animator : public SceneComponent {
public:
    static void Describe(TypeBuilder<Animator>& type);

    // A parameter that the state machine does not use is harmless, and can be read back.
    void SetFloat(AnimatorId name, float value) { parameters.Set(name, value); }
    void SetInteger(AnimatorId name, int value) { parameters.Set(name, float(value)); }
    void SetBool(AnimatorId name, bool value) { parameters.Set(name, value); }
    float GetFloat(AnimatorId name) const { return parameters.Get(name); }
    int GetInteger(AnimatorId name) const { return TruncateToInt(parameters.Get(name)); }
    bool GetBool(AnimatorId name) const { return parameters.Get(name) != 0; }

    void SetTrigger(AnimatorId name) { parameters.Fire(name); }
    void ResetTrigger(AnimatorId name) { parameters.Reset(name); }

    /// Begins the state, also when it is playing already, in each layer that has it.
    void Play(AnimatorId state);
    /// A state is current from the start of the fade into it.
    bool IsInState(AnimatorId state, int layer = 0) const;
    /// All zeros when there is no such state.
    AnimatorStateInfo GetStateInfo(AnimatorId state, int layer = 0) const;

    float Speed() const { return speed; }
    void SetSpeed(float factor) { speed = factor; }

    /// Returns the parts to rest and starts the new state machine. Parameters keep their values.
    void SetController(AssetRef<AnimatorController> newController);

    void OnCreated() override { Bind(); }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Animators;

    void Bind();
    void Update(float deltaTime);
    bool HasLayer(int layer) const;
    /// Of the first layer; for tools.
    std::string StateName() const;

    AssetRef<AnimatorController> controller;
    float speed = 1;
    AnimatorParameters parameters;
    std::shared_ptr<AnimatorRig> rig;  ///< Null without a controller that fits the object.
    bool isListed = false;
};
