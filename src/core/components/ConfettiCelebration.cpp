/*
 * Emits bursts of particles from a routine that each call starts anew, with its own wave count.
 */
#include "core/components/ConfettiCelebration.h"

#include "engine/render/particles/ParticleSystem.h"

void ConfettiCelebration::Describe(TypeBuilder<ConfettiCelebration>& type) {
    type.Field("waves", &ConfettiCelebration::waves);
    type.Field("waitSecondsBetweenWaves", &ConfettiCelebration::waitSecondsBetweenWaves);
    type.Operation("PlayCelebration", &ConfettiCelebration::PlayCelebration);
}

void ConfettiCelebration::OnStarted() { particles = GetComponent<ParticleSystem>(); }

TimedRoutine ConfettiCelebration::ConfettiRoutine() {
    constexpr int ParticlesPerWave = 100;
    for (int wave = 0; wave < waves; ++wave) {
        particles->Emit(ParticlesPerWave);
        // The wait follows the last wave too: by default bursts come at about 0, 0.2 and 0.4
        // seconds, and the routine ends near 0.6.
        co_await Seconds(waitSecondsBetweenWaves);
    }
}
