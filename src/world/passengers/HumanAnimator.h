/*
 * Wraps a passenger's Animator: parameters go in and out through thin setters and getters,
 * triggers through named methods, and timing comes from a separate table of StateInfo. The ids in
 * AnimationId serve both as triggers to fire and as keys for that table, which is how a state can
 * start an animation and know how long to stay. Nothing in the class compares the table with the
 * animator, so a clip whose length changes needs its entry changed too.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace Cindergrove::Characters::Common::Scripts {

/// The parameters of a passenger's animator. A trigger's name is also that of the state it starts.
namespace AnimationId {
inline constexpr AnimatorId IsSittingBool = "isSitting";
inline constexpr AnimatorId IsDraggedBool = "";
inline constexpr AnimatorId IsInAirBool = "";
inline constexpr AnimatorId IsIdleBool = "IsIdle";
inline constexpr AnimatorId WaveTrigger = "Wave";
inline constexpr AnimatorId WaveAttractTrigger = "WaveAttract";
inline constexpr AnimatorId WaveFarewellTrigger = "WaveFarewell";
inline constexpr AnimatorId CheerTrigger = "Cheer";
inline constexpr AnimatorId JerkBackTrigger = "Jerk_Back";
inline constexpr AnimatorId JerkForwardTrigger = "Jerk_FWD";
inline constexpr AnimatorId CompressionTrigger = "Compression";
inline constexpr AnimatorId FreakOutTrigger = "FreakOut";
}  // namespace AnimationId

/// A passenger's animator, with a table of how long its animations last.
class HumanAnimator : public SceneComponent {
public:
    struct StateInfo {
        static void Describe(TypeBuilder<StateInfo>& type);

        /// 0 for one that does not move on, so that nobody waits for it for ever.
        float Duration() const { return Speed == 0 ? 0 : Length / Speed; }

        // Duration() does not look at this: a looping animation gives the length of one pass.
        bool IsLooping = false;
        float Length = 0;  ///< Seconds, at speed 1.
        // Divides Length, so 3 seconds at speed 2 last 1.5.
        float Speed = 0;
        // Half of the key; the same name on another Layer is a different entry.
        AnimatorId NameHash;
        int Layer = 0;
    };

    static void Describe(TypeBuilder<HumanAnimator>& type);

    /// All zeros when the table lacks it.
    StateInfo GetStateInfo(AnimatorId stateHash, int layer) const;
    // Without autoReset, resetTime has no effect. The named methods below all rely on the default
    // and start no reset routine.
    void SetTrigger(AnimatorId trigger, bool autoReset = false, float resetTime = 0.15f);

    /// Either of the two waves.
    void Wave();
    void WaveAttract() { SetTrigger(AnimationId::WaveAttractTrigger); }
    void WaveFarewell() { SetTrigger(AnimationId::WaveFarewellTrigger); }
    void Cheer() { SetTrigger(AnimationId::CheerTrigger); }
    void JerkBack() { SetTrigger(AnimationId::JerkBackTrigger); }
    void JerkForward() { SetTrigger(AnimationId::JerkForwardTrigger); }
    void Compression() { SetTrigger(AnimationId::CompressionTrigger); }
    void FreakOut() { SetTrigger(AnimationId::FreakOutTrigger); }

    bool IsSitting() const { return GetBool(AnimationId::IsSittingBool); }
    bool IsIdle() const { return GetBool(AnimationId::IsIdleBool); }
    bool IsDragged() const { return GetBool(AnimationId::IsDraggedBool); }
    bool IsInAir() const { return GetBool(AnimationId::IsInAirBool); }
    void SetIsSitting(bool value) { SetBool(AnimationId::IsSittingBool, value); }
    void SetIsIdle(bool value) { SetBool(AnimationId::IsIdleBool, value); }
    void SetIsDragged(bool value) { SetBool(AnimationId::IsDraggedBool, value); }
    void SetIsInAir(bool value) { SetBool(AnimationId::IsInAirBool, value); }

    bool GetBool(AnimatorId id) const { return animator->GetBool(id); }
    float GetFloat(AnimatorId id) const { return animator->GetFloat(id); }
    int GetInteger(AnimatorId id) const { return animator->GetInteger(id); }
    void SetBool(AnimatorId id, bool value) { animator->SetBool(id, value); }
    void SetFloat(AnimatorId id, float value) { animator->SetFloat(id, value); }
    void SetInteger(AnimatorId id, int value) { animator->SetInteger(id, value); }

private:
    // Filled in through Describe. It has to be set before a trigger is fired or a parameter is
    // read or written, as those calls go straight to it; GetStateInfo alone does without it.
    Ref<Animator> animator;
    // Should hold one entry for each name and layer: a second one for the same pair is never
    // returned.
    std::vector<StateInfo> animatorStates;
};

}  // namespace Cindergrove::Characters::Common::Scripts

using Cindergrove::Characters::Common::Scripts::HumanAnimator;
namespace AnimationId = Cindergrove::Characters::Common::Scripts::AnimationId;
