/*
 * Plays a duck's quack and splash, and times its jump into the pond. GoToPond starts the turn and
 * the jump as tweens, then waits alongside them so that the splash, a possible quack and the end
 * of the jump animation fall at the right moments.
 */
#include "world/wildlife/Duck.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "world/wildlife/DuckPond.h"

namespace Cindergrove::Scripts::Interactions {

namespace {
constexpr AnimatorId IsSwimming = "isSwimming";
constexpr AnimatorId IsWalking = "isWalking";
constexpr AnimatorId IsJumping = "isJumping";
constexpr const char* Quack = "cgv_sfx_j2_duck_tap_quack";
}  // namespace

void Duck::Describe(TypeBuilder<Duck>& type) {
    type.Field("animator", &Duck::animator);
    type.Field("timeToFlyToPond", &Duck::timeToFlyToPond);
    type.Field("splashParticles", &Duck::splashParticles);
    type.Field("mediumSplash", &Duck::mediumSplash);
    type.Property("duckPond", &Duck::duckPond);
    type.Operation("OnTap", &Duck::OnTap);
    type.Operation("PlayDuckSound", &Duck::PlayDuckSound);
    type.Operation("ToggleSplashParticles", &Duck::ToggleSplashParticles);
}

void Duck::OnStarted() {
    ToggleSplashParticles(false);
    animator->SetBool(IsSwimming, false);
    animator->SetBool(IsWalking, false);
}

void Duck::PlayDuckSound() { Audio::Get().PlayAt(Quack, GetTransform()); }

void Duck::ToggleSplashParticles(bool on) {
    for (const Ref<ParticleSystem>& system : splashParticles) {
        if (!system) continue;
        if (!on) {
            system->Stop();
            continue;
        }
        // Particles left from an earlier splash are removed, so that each splash starts afresh.
        system->Clear();
        system->Play();
        Audio::Get().PlayAt(mediumSplash, GetTransform());
    }
}

TimedRoutine Duck::GoToPond(Ref<Transform> pondPoint) {
    animator->SetBool(IsJumping, true);
    // The position is copied here, so the landing place stays fixed even if the point moves during
    // the jump.
    const Vec3 landing = pondPoint->Position();
    Tweens::LookAt(GetTransform(), landing, TurnSeconds);
    Tweens::Jump(GetTransform(), landing, JumpHeight, 1, timeToFlyToPond);
    // With a jump of 2 seconds the splash comes after 1.8, just before the duck lands.
    co_await Seconds(timeToFlyToPond * SplashAt);
    ToggleSplashParticles(true);
    if (Random::Value() < QuackChance) PlayDuckSound();
    // Waits for the rest of the jump, 0.2 of 2 seconds, so that the jump animation ends with the
    // tween.
    co_await Seconds(timeToFlyToPond * (1 - SplashAt));
    animator->SetBool(IsJumping, false);
    co_await NextFrame();
}

}  // namespace Cindergrove::Scripts::Interactions
