/*
 * Offers one argument-free call per body part and funnels them into two private helpers. A foot
 * passes its own splash emitter together with the footprint emitter of the same corner, so the two
 * arguments must stay matched, while tummy, back and cheeks pass one emitter and a count.
 */
#pragma once

#include "activities/piglets/PigManager.h"

namespace Cindergrove::Scripts::Interactions {

/// Splashes of mud and footprints, thrown from the piglet's animations while it plays in the mud field.
class MudParticles : public SceneComponent {
public:
    static void Describe(TypeBuilder<MudParticles>& type);

    void EmitFrontRightFoot() { EmitFoot(frontRightFoot, footprintFR); }
    void EmitFrontLeftFoot() { EmitFoot(frontLeftFoot, footprintFL); }
    void EmitBackRightFoot() { EmitFoot(backRightFoot, footprintBR); }
    void EmitBackLeftFoot() { EmitFoot(backLeftFoot, footprintBL); }
    void EmitTummy() { EmitFrom(tummy, BigSplash); }
    void EmitBack() { EmitFrom(back, BigSplash); }
    void EmitLeftCheek() { EmitFrom(leftCheek, SmallSplash); }
    void EmitRightCheek() { EmitFrom(rightCheek, SmallSplash); }

private:
    // Counts handed to EmitFrom: the tummy and the back ask for 15, each cheek for 5.
    static constexpr int SmallSplash = 5, BigSplash = 15;

    bool InMud() const;
    void EmitFoot(const Ref<ParticleSystem>& splash, const Ref<ParticleSystem>& footprint) const;
    void EmitFrom(const Ref<ParticleSystem>& emitter, int count) const;

    Ref<ParticleSystem> frontRightFoot, frontLeftFoot, backRightFoot, backLeftFoot;
    Ref<ParticleSystem> tummy, back, leftCheek, rightCheek;
    Ref<ParticleSystem> footprintFR, footprintFL, footprintBR, footprintBL;
    Ref<PigManager> pigManager;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::MudParticles;
