/*
 * Passes each collider that enters the zone to the junction's decisions. Either reference may be
 * unset and is then skipped; with both set, both are told, the plain one first, and neither call
 * filters the collider.
 */
#pragma once

#include "trains/junctions/PathDecision.h"
#include "trains/junctions/PathDecisionComplex.h"

/// The zone where a junction's branches meet again.
class TriggerEvent : public SceneComponent {
public:
    static void Describe(TypeBuilder<TriggerEvent>& type) {
        type.Field("pathDecision", &TriggerEvent::pathDecision);
        type.Field("pathDecisionComplex", &TriggerEvent::pathDecisionComplex);
    }

private:
    void OnZoneEnter(Collider& other) override {
        if (pathDecision) pathDecision->OnUnionTriggerEntered(other);
        if (pathDecisionComplex) pathDecisionComplex->OnUnionTriggerEntered(other);
    }

    Ref<PathDecision> pathDecision;
    Ref<PathDecisionComplex> pathDecisionComplex;
};
