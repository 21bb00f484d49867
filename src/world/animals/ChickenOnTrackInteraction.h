#pragma once

#include "engine/routines/TimedRoutine.h"
#include "input/interactions/InteractionBase.h"
#include "world/animals/AnimatorSteps.h"

namespace Cindergrove {

/// A chicken pecking about on the line. The first trigger makes it flap and strut off to the side; later ones only
/// make it flap. It raises no events: the train is held by whatever sees it on the line.
class ChickenOnTrackInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<ChickenOnTrackInteraction>& type);

    void Trigger() override;
    /// Seconds that it lasts.
    float PlayIdleSequence();

private:
    static constexpr float FlapSeconds = 1.383f;
    static constexpr float WalkSeconds = 3;
    static constexpr float TurnToWalkSeconds = 0.3f;
    static constexpr float StandSeconds = 3;
    static constexpr float PeckSeconds = 2;
    static constexpr float LookAroundSeconds = 0.5f;
    static constexpr float LookAroundChance = 0.3f;
    static constexpr float BusySeconds = 2;

    void OnStarted() override;
    TimedRoutine Idle();
    /// Flaps now and then, to draw a child's eye. Nothing starts it.
    TimedRoutine CallToAction();
    TweenSequence Fire(TweenSequence sequence, AnimatorId trigger) const {
        return AppendTrigger(sequence, *this, animator, trigger);
    }

    Ref<Animator> animator;
    Ref<Transform> targetLocation;
    Ref<Transform> chickenTransform;  ///< The animator's, which moves.
    bool isWalking = false;
    bool isFlapping = false;
    bool walkedOffTheTrack = false;
};

}  // namespace Cindergrove

using Cindergrove::ChickenOnTrackInteraction;
