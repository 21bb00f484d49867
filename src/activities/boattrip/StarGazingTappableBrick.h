#pragma once

#include "engine/events/SceneEvent.h"
#include "input/recognisers/TouchInputs.h"

class ParticleSystem;

namespace CGV::BoatTrip::StarGazing {

class StarGazingController;

/// The star brick: a tap puts the next constellation in the sky.
class StarGazingTappableBrick : public Input::AbstractTappable {
public:
    static void Describe(TypeBuilder<StarGazingTappableBrick>& type);

protected:
    void HandleTap() override;

private:
    Ref<StarGazingController> starGazingController;
    Ref<ParticleSystem> glowParticles;
    SceneEvent<> onTap;
};

}  // namespace CGV::BoatTrip::StarGazing
