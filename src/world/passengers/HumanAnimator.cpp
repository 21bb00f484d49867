/*
 * Looks up an animation's timing in a table and fires the animator's triggers, with a routine to
 * reset a trigger where the caller asks for it. The two are independent: a caller that wants to
 * wait for an animation reads its StateInfo as well as firing its trigger.
 */
#include "world/passengers/HumanAnimator.h"

#include "core/utils/Utils.h"
#include "engine/math/Random.h"

void HumanAnimator::StateInfo::Describe(TypeBuilder<StateInfo>& type) {
    type.Field("IsLooping", &StateInfo::IsLooping);
    type.Field("Length", &StateInfo::Length);
    type.Field("Speed", &StateInfo::Speed);
    type.Field("NameHash", &StateInfo::NameHash);
    type.Field("Layer", &StateInfo::Layer);
}

void HumanAnimator::Describe(TypeBuilder<HumanAnimator>& type) {
    type.Field("animator", &HumanAnimator::animator);
    type.Field("animatorStates", &HumanAnimator::animatorStates);
    type.Property("IsSitting", &HumanAnimator::IsSitting);
}

// Matches name and layer together, and the first match wins. A miss has Speed 0, so its Duration()
// is 0 as well.
HumanAnimator::StateInfo HumanAnimator::GetStateInfo(AnimatorId stateHash, int layer) const {
    for (const StateInfo& state : animatorStates) {
        if (state.NameHash == stateHash && state.Layer == layer) return state;
    }
    return {};
}

void HumanAnimator::SetTrigger(AnimatorId trigger, bool autoReset, float resetTime) {
    animator->SetTrigger(trigger);
    if (autoReset) StartRoutine(Utils::ResetTrigger(animator, trigger, resetTime));
}

void HumanAnimator::Wave() { Random::Range(0, 2) == 0 ? WaveAttract() : WaveFarewell(); }
