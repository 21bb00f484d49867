#pragma once

#include "engine/routines/TimedRoutine.h"
#include "engine/scene/SceneComponent.h"

class Animator;
class ParticleSystem;

namespace Cindergrove::Scripts::Interactions {

class DuckPond;

/// A duck by the pond, which quacks when tapped and hops into the water when its pond is clean.
class Duck : public SceneComponent {
public:
    static void Describe(TypeBuilder<Duck>& type);

    void OnTap() { PlayDuckSound(); }
    void SetDuck(Ref<DuckPond> pond) { duckPond = pond; }
    /// One jump into the water at `pondPoint`, with a splash.
    TimedRoutine GoToPond(Ref<Transform> pondPoint);
    void ToggleSplashParticles(bool on);
    void PlayDuckSound();

private:
    static constexpr float JumpHeight = 2;
    static constexpr float TurnSeconds = 0.2f;
    static constexpr float SplashAt = 0.9f;  ///< Of the jump's time.
    static constexpr float QuackChance = 0.5f;

    void OnStarted() override;

    Ref<Animator> animator;
    float timeToFlyToPond = 2;  ///< Seconds of the jump.
    std::vector<Ref<ParticleSystem>> splashParticles;
    Ref<DuckPond> duckPond;
    std::string mediumSplash = "cgv_sfx_j2_medium_splash";
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::Duck;
