#pragma once

#include "engine/routines/TimedRoutine.h"
#include "input/interactions/InteractionBase.h"
#include "world/animals/AnimatorSteps.h"

namespace Cindergrove {

/// A sheep lying on the line. The first trigger makes it stand, shake itself and trot off to graze by the side;
/// later ones make it bleat and shake. It raises no events: the train is held by whatever sees it on the line.
class SheepOnTrackInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<SheepOnTrackInteraction>& type);

    void Trigger() override;

private:
    static constexpr float StandUpSeconds = 0.75f;
    static constexpr float ShakeSeconds = 1;
    static constexpr float WalkSeconds = 2;
    static constexpr float TurnToWalkSeconds = 0.3f;
    static constexpr float TurnToGrazeSeconds = 0.5f;
    static constexpr Vec3 GrazingAngles{0, -125, 0};
    static constexpr float SpeakSeconds = 1.5f;
    static constexpr float GrazeSeconds = 3;
    static constexpr float BusySeconds = 2;

    void OnStarted() override { sheepTransform = GetAnimatorTransform(); }
    Ref<Transform> GetAnimatorTransform() const;
    void WalkOff();
    void HandleWalkedOff();
    void TapReaction();
    TimedRoutine Idle();
    /// Shakes itself now and then, to draw a child's eye. Nothing starts it.
    TimedRoutine CallToAction();
    TweenSequence Fire(TweenSequence sequence, AnimatorId trigger) const {
        return AppendTrigger(sequence, *this, animator, trigger);
    }

    Ref<Animator> animator;
    Ref<Transform> targetLocation;
    Ref<Transform> sheepTransform;  ///< The animator's, which moves.
    bool isWalking = false;
    bool isShaking = false;
    bool walkedOffTheTrack = false;
};

}  // namespace Cindergrove

using Cindergrove::SheepOnTrackInteraction;
