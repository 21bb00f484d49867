#pragma once

#include "engine/render/particles/ParticleSystem.h"

namespace ParticleSystemUtility {

/// Removes what is left from an earlier play first.
inline void PlayParticles(ParticleSystem& particles) {
    particles.Clear();
    particles.Play();
}

inline void SetAndPlayParticles(ParticleSystem& particles, float startSpeedMin, float startSpeedMax,
                                float burstMinCount, float burstMaxCount) {
    particles.speed = {startSpeedMin, startSpeedMax};
    particles.SetFirstBurst({burstMinCount, burstMaxCount});
    PlayParticles(particles);
}

}  // namespace ParticleSystemUtility
