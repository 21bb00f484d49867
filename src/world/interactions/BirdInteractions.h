#pragma once

#include "engine/tween/Tween.h"
#include "input/interactions/InteractionBase.h"

class Animator;
class SleeperInteraction;

/// A creature that flies off when touched and is gone. In the evening one with a sleeper dozes, and a touch only
/// makes it yawn.
class FlyAwayObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<FlyAwayObjectInteraction>& type);

    void Trigger() override;

private:
    void OnStarted() override;
    bool IsAsleep() const;
    void FlyAway();
    void HandleFlownAway();

    Vec3 AwayPosition;  ///< Where it goes, in its parent's frame.
    float flyAwayDuration = 0;
    Ref<Animator> flyingObjectAnimator;
    Ref<SleeperInteraction> sleeperInteraction;
    std::string snoringSoundSFX;
    std::string yawningSoundSFX;
    Tween flight;  ///< A second trigger sets off afresh, so that only one flight finishes.
};

/// A flock: when one bird is touched, all fly off one after another, and the song stops.
class TemporaryBirdManager : public SceneComponent {
public:
    static constexpr std::string_view SongSound = "cgv_sfx_j1_birds_incidental_loop";
    static constexpr std::string_view FlyAwaySound = "cgv_sfx_j1_birds_incidental_fly_away";

    static void Describe(TypeBuilder<TemporaryBirdManager>& type);

private:
    /// The bird whose place the flock's sounds come from.
    static constexpr std::size_t SoundBird = 2;

    void OnStarted() override;
    void HandleBirdStarted();
    TimedRoutine FlyAwayOneByOne();
    Ref<Transform> SoundPlace() const;

    std::vector<Ref<FlyAwayObjectInteraction>> birdsList;  ///< At least three.
    bool processing = false;                               ///< Once set, the flock has gone.
};
