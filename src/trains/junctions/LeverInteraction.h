/*
 * Declares a lever that keeps its own copy of the junction's direction and can work with or
 * without an animator.
 */
#pragma once

#include "input/interactions/InteractionBase.h"

class Animator;
class PathDecisionComplex;

/// The lever that switches a junction.
class LeverInteraction : public InteractionBase {
public:
    // These four must match the trigger names in the lever's animator.
    static constexpr const char* leverPointingLeftTrigger = "Left";
    static constexpr const char* leverPointingRightTrigger = "Right";
    static constexpr const char* leverStuckLeftTrigger = "StuckLeft";
    static constexpr const char* leverStuckRightTrigger = "StuckRight";

    static void Describe(TypeBuilder<LeverInteraction>& type);

    void Trigger() override;

    bool IsCurrentDirectionLeft() const { return currentChoiceLeft; }
    void SetCurrentDirectionLeft(bool newDirectionIsLeft);
    /// Without showing it.
    void ChangeDirection() { currentChoiceLeft = !currentChoiceLeft; }

    /// Without an animator the whole lever turns half round.
    void UpdateAnimator();
    void LeverUnableToUse(bool currentDirectionIsLeft);
    void SignalTrigger();

private:
    // May be empty; then the stuck and signaling displays do nothing.
    Ref<Animator> animator;
    Ref<PathDecisionComplex> pathDecision;
    // The junction sets this whenever it resets or switches, so the two agree.
    bool currentChoiceLeft = true;
};
