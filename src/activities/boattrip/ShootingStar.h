#pragma once

#include "engine/scene/SceneComponent.h"

class ParticleSystem;

namespace CGV::BoatTrip {

/// A star that spins and trails sparkles while it flies.
class ShootingStar : public SceneComponent {
public:
    static constexpr float rotationSpeed = 30;  ///< Degrees a second.

    static void Describe(TypeBuilder<ShootingStar>& type);

    void ToggleActive(bool value);
    bool IsSpinning() const { return rotate; }

private:
    TimedRoutine Spin();

    Ref<ParticleSystem> trailParticles;
    bool rotate = false;
};

}  // namespace CGV::BoatTrip
