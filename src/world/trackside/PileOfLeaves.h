#pragma once

#include "engine/scene/SceneComponent.h"

class Animator;
class ParticleSystem;

namespace Cindergrove::Scripts::Interactions {

/// A heap of leaves by the line that bursts when the engine pushes into it, and heaps up again after a while. One
/// that dresses up leaves some on the engine.
class PileOfLeaves : public SceneComponent {
public:
    static constexpr std::string_view burstTrigger = "LeafBurst";
    static constexpr std::string_view resetLeaves = "Reset";

    static void Describe(TypeBuilder<PileOfLeaves>& type);

    /// Bursts, harder above a speed of 9, unless it has already.
    void PlayLeavesAnimation(float trainSpeed);
    void PlayLowVelocityParticles();
    void PlayHighVelocityParticles();
    void BurstAnimation();
    void ResetAnimation();

private:
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    static bool IsEngine(const Contact& contact);
    TimedRoutine BurstWhileStillThere();

    Ref<ParticleSystem> particles;
    Ref<Animator> animator;
    float timeToResetLeaves = 5;  ///< Seconds.
    bool isStillAtCollider = false;
    bool isShowingLeaves = true;
    bool isDressUp = false;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::PileOfLeaves;
