/*
 * Connects an object's animator component to the rig that plays its state machine. Parameters live
 * in the component, not in the rig, so they outlast a change of controller. Bind builds the rig on
 * creation or when the controller is replaced, and Animators then calls Update once a frame while
 * the component is active. Without a rig, playing does nothing and queries give empty answers.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animators.h"
#include "engine/animation/playback/AnimatorRig.h"
#include "engine/assets/AssetLibrary.h"

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Property("state", &Animator::StateName);
    type.Operation("Play", &Animator::Play);
    type.Operation("SetTrigger", &Animator::SetTrigger);
    type.Operation("ResetTrigger", &Animator::ResetTrigger);
    type.Operation("SetBool", &Animator::SetBool);
    type.Operation("SetInteger", &Animator::SetInteger);
    type.Operation("SetFloat", &Animator::SetFloat);
}

void Animator::Play(AnimatorId state) {
    if (!rig) return;
    for (LayerPlayer& layer : rig->Layers()) layer.Play(state);
}

// HasLayer comes first because it covers both a missing rig and an index out of range.
bool Animator::IsInState(AnimatorId state, int layer) const {
    return HasLayer(layer) && rig->Layers()[layer].Current().id == state;
}

AnimatorStateInfo Animator::GetStateInfo(AnimatorId state, int layer) const {
    if (!HasLayer(layer)) return {};
    const AnimatorController::Layer& states = controller->Layers()[layer];
    const auto found = std::ranges::find(states, state, &AnimatorState::id);
    if (found == states.end()) return {};
    // The speed is worked out from the parameters as they are now, and leaves out the animator's
    // own `speed` factor.
    return {found->loops, found->length, found->speed.Get(parameters)};
}

void Animator::SetController(AssetRef<AnimatorController> newController) {
    // The old rig must be taken out first, since Bind builds only when there is none. It puts its
    // parts back before a new rig is built on them.
    if (const auto oldRig = std::exchange(rig, nullptr)) oldRig->ReturnToRest();
    controller = std::move(newController);
    Bind();
}

void Animator::OnActivated() {
    // The flag stays set until Animators drops the entry, so switching off and on within a frame
    // does not list the animator twice.
    if (!std::exchange(isListed, true)) Animators::Get().Add(*this);
}

void Animator::OnDeactivated() {
    // If the object is still active, only this component was disabled, so the layers and waiting
    // triggers are kept for it to resume.
    if (GetObject().IsActiveInHierarchy()) return;
    parameters.ResetTriggers();
    if (!rig) return;
    for (LayerPlayer& layer : rig->Layers()) layer.Restart();
}

void Animator::Bind() {
    if (controller && !rig) rig = std::make_shared<AnimatorRig>(controller, GetObject(), parameters);
}

void Animator::Update(float deltaTime) {
    // Held, because an event may replace the controller.
    if (const auto running = rig) running->Update(deltaTime * speed);
}

bool Animator::HasLayer(int layer) const { return rig && layer >= 0 && layer < std::ssize(rig->Layers()); }

std::string Animator::StateName() const { return HasLayer(0) ? rig->Layers()[0].Current().name : ""; }
