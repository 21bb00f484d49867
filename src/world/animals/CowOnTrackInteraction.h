#pragma once

#include "input/interactions/InteractionBase.h"

class Animator;
class SleeperInteraction;

namespace Cindergrove {

/// A cow snoring on the line. The first trigger walks it off to the side, where it lies down and snores again; each
/// later one makes it moo. It raises `Finished` when it has left the line, and holds no train itself.
class CowOnTrackInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<CowOnTrackInteraction>& type);

    void Trigger() override;

private:
    static constexpr float WalkSeconds = 2;
    static constexpr const char* SnoringLoop = "cgv_brindlefold_sfx_cow_on_tracks_snoring_loop";
    static constexpr const char* WalkingLoop = "cgv_brindlefold_sfx_cow_on_tracks_walking_loop";
    static constexpr const char* MooSound = "cgv_brindlefold_sfx_incidental_cow_moo";

    void OnStarted() override;
    void WalkOff();
    void HandleWalkFinished();
    void Moo();
    void LieDown();
    void SetParticles(bool on);

    Ref<Animator> animator;
    Ref<::SleeperInteraction> sleeperInteraction;
    Ref<Transform> targetLocation;
    bool isWalking = false;
    bool walkedOff = false;
    Quat restingRotation;  ///< Of the animator's object, while it walks.
};

}  // namespace Cindergrove

using Cindergrove::CowOnTrackInteraction;
