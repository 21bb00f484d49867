/*
 * Turns a star's spin and particle trail on and off together, with rotate as the switch its
 * frame-by-frame routine checks.
 */
#include "activities/boattrip/ShootingStar.h"

#include "engine/render/particles/ParticleSystem.h"

namespace CGV::BoatTrip {

void ShootingStar::Describe(TypeBuilder<ShootingStar>& type) {
    type.Field("trailParticles", &ShootingStar::trailParticles);
    type.Property("rotate", &ShootingStar::rotate);
    type.Operation("ToggleActive", &ShootingStar::ToggleActive);
}

void ShootingStar::ToggleActive(bool value) {
    const bool wasSpinning = rotate;
    rotate = value;
    if (value) {
        // A repeated true starts no second routine, which would double the speed.
        if (!wasSpinning) StartRoutine(Spin());
        if (trailParticles) trailParticles->Play();
    } else if (trailParticles) {
        trailParticles->Stop();
    }
}

TimedRoutine ShootingStar::Spin() {
    while (rotate) {
        // At 60 frames a second this is 0.5 degrees a frame.
        GetTransform().Rotate({0, 0, rotationSpeed * Time::DeltaTime()});
        co_await NextFrame();
    }
}

}  // namespace CGV::BoatTrip
