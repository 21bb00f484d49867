/*
 * Emits mud splashes and footprints for a pig, but only while its manager reports the mud area.
 * EmitFoot pairs a foot's splash with its print, and both go through EmitFrom, which holds the
 * checks for area and emitter. MudManager sets that area on the pigs it places in the mud, so its
 * newcomers leave no marks through here before then.
 */
#include "activities/piglets/MudParticles.h"

#include "engine/render/particles/ParticleSystem.h"

namespace Cindergrove::Scripts::Interactions {

void MudParticles::Describe(TypeBuilder<MudParticles>& type) {
    type.Field("frontRightFoot", &MudParticles::frontRightFoot);
    type.Field("frontLeftFoot", &MudParticles::frontLeftFoot);
    type.Field("backRightFoot", &MudParticles::backRightFoot);
    type.Field("backLeftFoot", &MudParticles::backLeftFoot);
    type.Field("tummy", &MudParticles::tummy);
    type.Field("back", &MudParticles::back);
    type.Field("leftCheek", &MudParticles::leftCheek);
    type.Field("rightCheek", &MudParticles::rightCheek);
    type.Field("footprintFR", &MudParticles::footprintFR);
    type.Field("footprintFL", &MudParticles::footprintFL);
    type.Field("footprintBR", &MudParticles::footprintBR);
    type.Field("footprintBL", &MudParticles::footprintBL);
    type.Field("pigManager", &MudParticles::pigManager);
    type.Operation("EmitFrontRightFoot", &MudParticles::EmitFrontRightFoot);
    type.Operation("EmitFrontLeftFoot", &MudParticles::EmitFrontLeftFoot);
    type.Operation("EmitBackRightFoot", &MudParticles::EmitBackRightFoot);
    type.Operation("EmitBackLeftFoot", &MudParticles::EmitBackLeftFoot);
    type.Operation("EmitTummy", &MudParticles::EmitTummy);
    type.Operation("EmitBack", &MudParticles::EmitBack);
    type.Operation("EmitLeftCheek", &MudParticles::EmitLeftCheek);
    type.Operation("EmitRightCheek", &MudParticles::EmitRightCheek);
}

// Without a manager the answer is no, so nothing is emitted.
bool MudParticles::InMud() const { return pigManager && pigManager->CurrentArea() == PigManager::PigArea::Mud; }

void MudParticles::EmitFoot(const Ref<ParticleSystem>& splash, const Ref<ParticleSystem>& footprint) const {
    EmitFrom(splash, SmallSplash);
    // One particle makes one print for each step.
    EmitFrom(footprint, 1);
}

void MudParticles::EmitFrom(const Ref<ParticleSystem>& emitter, int count) const {
    // Checked for each emitter on its own, so a foot without a footprint emitter still splashes.
    if (InMud() && emitter) emitter->Emit(count);
}

}  // namespace Cindergrove::Scripts::Interactions
