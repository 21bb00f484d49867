/*
 * A tap starts the next constellation, fires the tap event, then tints the glow particles to
 * match.
 */
#include "activities/boattrip/StarGazingTappableBrick.h"

#include "activities/boattrip/StarGazingConstellation.h"
#include "activities/boattrip/StarGazingController.h"
#include "engine/render/particles/ParticleSystem.h"

namespace CGV::BoatTrip::StarGazing {

void StarGazingTappableBrick::Describe(TypeBuilder<StarGazingTappableBrick>& type) {
    type.Base<Touchable>();
    type.Field("starGazingController", &StarGazingTappableBrick::starGazingController);
    type.Field("glowParticles", &StarGazingTappableBrick::glowParticles);
    type.Field("onTap", &StarGazingTappableBrick::onTap);
}

void StarGazingTappableBrick::HandleTap() {
    starGazingController->InitStargazing();
    onTap.Invoke();
    // Read after InitStargazing, so the colour is that of the constellation now shown. With no
    // level or no particles the tint is skipped.
    const Ref<StarGazingConstellation> level = starGazingController->CurrentLevel();
    if (glowParticles && level) glowParticles->startColor = level->GlowColor;
}

}  // namespace CGV::BoatTrip::StarGazing
