/*
 * Drives animators in three ways: on a touch, on a timer, and once as the scene object starts. The
 * touch interactions share one state name and differ only in when they accept another trigger:
 * each time, once, or after the state has ended. Their finished event fires in the same call as
 * started, so a listener must not take it to mean that the animation is over.
 */
#include "world/interactions/AnimatorInteractions.h"

#include "engine/animation/Animator.h"
#include "engine/animation/controller/AnimatorController.h"
#include "engine/assets/AssetLibrary.h"
#include "world/interactions/SleeperInteraction.h"

namespace {

constexpr std::string_view TouchState = "OnTouch";

}  // namespace

void OnTouchAnimatorObjectInteraction::Describe(TypeBuilder<OnTouchAnimatorObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("animator", &OnTouchAnimatorObjectInteraction::animator);
}

void OnTouchAnimatorObjectInteraction::Trigger() {
    started.Trigger();
    animator->Play(TouchState);
    finished.Trigger();
}

void OnTouchAnimatorOnceObjectInteraction::Describe(TypeBuilder<OnTouchAnimatorOnceObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("animator", &OnTouchAnimatorOnceObjectInteraction::animator);
    type.Property("used", &OnTouchAnimatorOnceObjectInteraction::used);
}

void OnTouchAnimatorOnceObjectInteraction::Trigger() {
    if (std::exchange(used, true)) return;
    started.Trigger();
    animator->Play(TouchState);
    finished.Trigger();
}

void OnTouchAnimatorRepeatableObjectInteraction::Describe(
    TypeBuilder<OnTouchAnimatorRepeatableObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("animator", &OnTouchAnimatorRepeatableObjectInteraction::animator);
    type.Property("used", &OnTouchAnimatorRepeatableObjectInteraction::used);
}

void OnTouchAnimatorRepeatableObjectInteraction::Trigger() {
    // Touches that come while the flag is up are dropped whole, without events. Only Rearm takes
    // it down again.
    if (std::exchange(used, true)) return;
    started.Trigger();
    animator->Play(TouchState);
    StartRoutine(Rearm());
    finished.Trigger();
}

TimedRoutine OnTouchAnimatorRepeatableObjectInteraction::Rearm() {
    // The first look waits longer, so that a state the animator has not yet entered is not taken
    // for one that has ended. An animation of 0.45 s is looked at after 0.2, 0.3, 0.4 and 0.5 s,
    // and can be touched again at about 0.5 s.
    constexpr float FirstLook = 0.2f;
    constexpr float LookEvery = 0.1f;
    co_await Seconds(FirstLook);
    while (animator->IsInState(TouchState)) co_await Seconds(LookEvery);
    used = false;
}

void OverrideAnimator::Describe(TypeBuilder<OverrideAnimator>& type) {
    type.Field("animator", &OverrideAnimator::animator);
    type.Field("overrideController", &OverrideAnimator::overrideController);
}

void OverrideAnimator::OnStarted() { animator->SetController(overrideController); }

void IdleTapInviteSignalScript::Describe(TypeBuilder<IdleTapInviteSignalScript>& type) {
    type.Field("animator", &IdleTapInviteSignalScript::animator);
    type.Field("secondsBetweenSignals", &IdleTapInviteSignalScript::secondsBetweenSignals);
}

TimedRoutine IdleTapInviteSignalScript::Signal() {
    // Waits before the first signal too: with 10 seconds, the signals come at about 10, 20 and 30.
    co_await Seconds(secondsBetweenSignals);
    while (GetObject().IsActiveSelf()) {
        animator->SetTrigger("Signaling");
        co_await Seconds(secondsBetweenSignals);
    }
}

void WindmillController::Describe(TypeBuilder<WindmillController>& type) {
    type.Field("windmillAnimators", &WindmillController::windmillAnimators);
}

void WindmillController::OnStarted() {
    // Asked once, at the start: an evening that falls later leaves the sails as they are.
    if (!SleeperInteraction::IsEvening()) return;
    for (const Ref<Animator>& each : windmillAnimators) each->SetFloat("WindmillSpeed", -1);
}
