/*
 * Turns a use of the lever into a tap on its junction and shows the direction the junction then
 * reports back. Trigger does not flip the direction itself: the junction calls
 * SetCurrentDirectionLeft, or LeverUnableToUse if it refuses.
 */
#include "trains/junctions/LeverInteraction.h"

#include "engine/animation/Animator.h"
#include "trains/junctions/PathDecisionComplex.h"

void LeverInteraction::Describe(TypeBuilder<LeverInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("animator", &LeverInteraction::animator);
    type.Field("pathDecision", &LeverInteraction::pathDecision);
    type.Field("currentChoiceLeft", &LeverInteraction::currentChoiceLeft);
    type.Operation("SetCurrentDirectionLeft", &LeverInteraction::SetCurrentDirectionLeft);
    type.Operation("ChangeDirection", &LeverInteraction::ChangeDirection);
}

void LeverInteraction::Trigger() {
    started.Trigger();
    pathDecision->OnTappedGate();
    // Must come after the tap: the junction listens to this event and reads its side back from the
    // lever. It fires for a refused tap too.
    finished.Trigger();
}

void LeverInteraction::SetCurrentDirectionLeft(bool newDirectionIsLeft) {
    // An unchanged direction must not reach UpdateAnimator, whose half turn is relative: a second
    // one would point the lever back the old way.
    if (std::exchange(currentChoiceLeft, newDirectionIsLeft) != newDirectionIsLeft) UpdateAnimator();
}

void LeverInteraction::UpdateAnimator() {
    if (animator) {
        animator->SetTrigger(currentChoiceLeft ? leverPointingLeftTrigger : leverPointingRightTrigger);
    } else {
        GetTransform().Rotate({0, 180, 0});
    }
}

void LeverInteraction::LeverUnableToUse(bool currentDirectionIsLeft) {
    if (animator) animator->SetTrigger(currentDirectionIsLeft ? leverStuckLeftTrigger : leverStuckRightTrigger);
}

void LeverInteraction::SignalTrigger() {
    if (animator) animator->SetTrigger("Signaling");
}
