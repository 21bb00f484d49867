#pragma once

#include "engine/scene/SceneComponent.h"

class ParticleSystem;

/// Waves of particles from the system beside it. Celebrations may overlap.
class ConfettiCelebration : public SceneComponent {
public:
    static void Describe(TypeBuilder<ConfettiCelebration>& type);

    void PlayCelebration() { StartRoutine(ConfettiRoutine()); }

private:
    void OnStarted() override;
    TimedRoutine ConfettiRoutine();

    int waves = 3;
    float waitSecondsBetweenWaves = 0.2f;
    Ref<ParticleSystem> particles;
};
