#pragma once

#include "trains/junctions/Junction.h"

class Animator;

/// A gate that the child opens or closes while the engine is in its zone. Each way leads onto its own branch.
class PathDecision : public Junction {
public:
    static constexpr const char* gateOpenSound = "cgv_sfx_j2_gate_arm_open";
    static constexpr const char* gateCloseSound = "cgv_sfx_j2_gate_arm_close";

    static void Describe(TypeBuilder<PathDecision>& type);

    void OnTappedGate() override;
    void SetUserChoice() override;
    Ref<TrainRails> GetUserChoice() const override { return isGateOpen ? gateOpenChoice : gateClosedChoice; }
    Ref<TrainRails> GetOtherRail() const override { return isGateOpen ? gateClosedChoice : gateOpenChoice; }
    void SetMainRail(Ref<TrainRails> rail);

private:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider&) override;

    Ref<TrainRails> gateClosedChoice;
    Ref<TrainRails> gateOpenChoice;
    Ref<Animator> gateAnimator;
    bool isGateOpen = false;
    bool isInPathDecision = false;
};
