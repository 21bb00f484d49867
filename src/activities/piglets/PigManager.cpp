/*
 * Sits between the input system and the behaviour of the piglet's current place. Taps, drags and
 * container arrivals come in as calls, go out as scene events, and reach whichever behaviour
 * SetCurrentArea has subscribed; that behaviour may call back, for instance into BaseTapped for
 * the flight to the container. The same class owns the mud level: changes set a target, a single
 * routine moves the shown amount towards it, and ShowMud writes it to the renderers gathered in
 * OnStarted.
 */
#include "activities/piglets/PigManager.h"

#include <algorithm>
#include <cmath>

#include "activities/piglets/PigAreaBehaviour.h"
#include "activities/piglets/WashingPig.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "input/IJourneyView.h"
#include "input/dragging/DragAndDropController.h"
#include "world/steering/AgentObstacle.h"
#include "world/steering/AnimalSteeredObject.h"
#include "world/steering/SteeredAiAgent.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

constexpr float MaxMud = 3, MudStep = 0.01f, MudStepSeconds = 0.01f;
constexpr float MoreMud = 0.5f, LessMud = 0.1f, CleanEnough = 0.1f;
constexpr float CatchFlightSeconds = 0.7f;

}  // namespace

void PigManager::Describe(TypeBuilder<PigManager>& type) {
    type.Base<DraggableObject>();
    type.Field("pigletAnimator", &PigManager::pigletAnimator);
    type.Field("steeringAgent", &PigManager::steeringAgent);
    type.Field("steeringObstacle", &PigManager::steeringObstacle);
    type.Field("onTapped", &PigManager::onTapped);
    type.Field("onDragStarted", &PigManager::onDragStarted);
    type.Field("onDragFinished", &PigManager::onDragFinished);
    type.Field("onAddedToContainer", &PigManager::onAddedToContainer);
    type.Field("muddyPiglet", &PigManager::muddyPiglet);
    type.Field("washingPig", &PigManager::washingPig);
    type.Field("materialSceneObject", &PigManager::materialSceneObject);
    type.Field("drippingMudEmitter", &PigManager::drippingMudEmitter);
    type.Property("currentMudAmount", &PigManager::currentMudAmount);
    type.Property("currentArea", &PigManager::currentArea);
    type.Property("newMudinessAmount", &PigManager::newMudinessAmount);
    type.Property("PigletAnimator", &PigManager::GetPigletAnimator);
    type.Property("CurrentArea", &PigManager::CurrentArea);
    type.Operation("SetCurrentArea", &PigManager::SetCurrentArea);
    type.Operation("IncreaseMuddiness", &PigManager::IncreaseMuddiness);
    type.Operation("DecreaseMuddiness", &PigManager::DecreaseMuddiness);
    type.Operation("SetMaxMuddiness", &PigManager::SetMaxMuddiness);
    type.Operation("SetMaxMuddinessInstant", &PigManager::SetMaxMuddinessInstant);
    type.Operation("GetMuddiness", &PigManager::GetMuddiness);
    type.Operation("JumpOnce", &PigManager::JumpOnce);
    type.Operation("CancelDrag", &PigManager::CancelDrag);
    type.Operation("SetPigLocalRotation", &PigManager::SetPigLocalRotation);
    type.Operation("DoWaterSplash", &PigManager::DoWaterSplash);
    type.Operation("DoWaterSplashAmount", &PigManager::DoWaterSplashAmount);
    type.Operation("PlayAnimationSoundInLine", &PigManager::PlayAnimationSoundInLine);
}

void PigManager::OnStarted() {
    // Subscribed before the early return, so arrivals are passed on even for a piglet without a
    // material object.
    OnObjectAddedToContainer.AddListener({this, &PigManager::OnAddedToContainer});
    if (!materialSceneObject) return;
    // Its drips and other effects keep their own colours.
    for (const Ref<Renderer>& renderer : materialSceneObject->GetComponentsInChildren<Renderer>()) {
        if (!dynamic_cast<ParticleSystem*>(renderer.Get())) muddyMaterial.push_back(renderer);
    }
    ShowMud(currentMudAmount);
}

void PigManager::OnDestroyed() { OnObjectAddedToContainer.RemoveListener({this, &PigManager::OnAddedToContainer}); }

Ref<SteeredAiAgent> PigManager::AIAgentSteering() const { return steeringAgent ? steeringAgent->AiAgent() : nullptr; }

// For Mud, the wash is unsubscribed, the mud behaviour subscribed, and their objects switched to
// match. None leaves the subscriptions as they are and deactivates both objects.
void PigManager::SetCurrentArea(PigArea area) {
    currentArea = area;
    if (area != PigArea::None) {
        Route(area == PigArea::Mud ? washingPig : muddyPiglet, false);
        Route(area == PigArea::Mud ? muddyPiglet : washingPig, true);
    }
    if (muddyPiglet) muddyPiglet->GetObject().SetActive(area == PigArea::Mud);
    if (washingPig) washingPig->GetObject().SetActive(area == PigArea::Washing);
}

void PigManager::Route(Ref<PigAreaBehaviour> behaviour, bool listen) {
    if (!behaviour) return;
    const Action<> tap{behaviour, &PigAreaBehaviour::HandleOnTap};
    const Action<> dragStarted{behaviour, &PigAreaBehaviour::HandleOnDragStarted};
    const Action<Ref<IContainer>> dragFinished{behaviour, &PigAreaBehaviour::HandleOnDragFinished};
    const Action<> added{behaviour, &PigAreaBehaviour::HandleOnAddedToContainer};
    // Removing first keeps a handler from being added twice when the same area is set again.
    onTapped.RemoveListener(tap);
    onDragStarted.RemoveListener(dragStarted);
    onDragFinished.RemoveListener(dragFinished);
    onAddedToContainer.RemoveListener(added);
    if (!listen) return;
    onTapped.AddListener(tap);
    onDragStarted.AddListener(dragStarted);
    onDragFinished.AddListener(dragFinished);
    onAddedToContainer.AddListener(added);
}

void PigManager::Tapped() { onTapped.Invoke(); }

void PigManager::DragStarted() {
    // Behaviours hear of the drag before the base class acts on it, so steering is already stopped
    // by then.
    onDragStarted.Invoke();
    DraggableObject::DragStarted();
    if (drippingMudEmitter && currentMudAmount > 0) drippingMudEmitter->Play();
}

void PigManager::DragFinished() {
    // Passes the container as it stands before the base class finishes the drag. MuddyPiglet takes
    // null to mean that the piglet was dropped in the open.
    onDragFinished.Invoke(owningContainer);
    DraggableObject::DragFinished();
    if (drippingMudEmitter) drippingMudEmitter->Stop();
}

void PigManager::OnAddedToContainer() { onAddedToContainer.Invoke(); }

void PigManager::BaseTapped() {
    if (activelyDragged) {
        Log::Info("Unfortunatelly tapped item is currently in being dragged");
        return;
    }
    // Played before the target is checked, so a tap is heard even when there is nowhere to fly.
    Audio::Get().PlayAt(soundOnTapped, GetTransform());
    Audio::Get().PlayAt(soundOnItemPickedUpReward, GetTransform());
    const Ref<IContainer> target = dragAndDropController->currentlyActiveTargetContainer;
    // Already in the active container, the piglet has nowhere to go and stays where it is.
    if (owningContainer && owningContainer == target) return;
    SetRigidBodyTo(true);
    if (!target || !target->IsValid()) return;
    // Taken out of its old container before the new one receives it, so that two containers do not
    // hold it at once.
    if (owningContainer) owningContainer->RemoveItem(this);
    owningContainer = nullptr;
    MakeEngineGlance();
    target->ItemReceived(this, CatchFlightSeconds);
}

// Adds to the amount shown now, not to the pending target: called at 1.2 on the way from 1.0 to
// 1.5, it aims for 1.7.
void PigManager::IncreaseMuddiness() { ChangeMuddinessTo(currentMudAmount + MoreMud); }

void PigManager::DecreaseMuddiness() { ChangeMuddinessTo(currentMudAmount - LessMud); }

void PigManager::SetMaxMuddiness() { ChangeMuddinessTo(MaxMud); }

// Clamps the target to 0 to 3, so 2.8 + 0.5 becomes 3. A running routine reads the new target at
// its next step, hence no second one is started.
void PigManager::ChangeMuddinessTo(float target) {
    newMudinessAmount = std::clamp(target, 0.0f, MaxMud);
    if (!lerpMuddinessRoutine) lerpMuddinessRoutine = StartRoutine(LerpMuddiness());
}

// Sets the amount directly, without passing through the gradual routine.
void PigManager::SetMaxMuddinessInstant() {
    currentMudAmount = MaxMud;
    ShowMud(MaxMud);
}

void PigManager::ShowMud(float amount) {
    for (const Ref<Renderer>& renderer : muddyMaterial) {
        if (renderer) renderer->Values().SetFloat("_mudAmount", amount);
    }
}

TimedRoutine PigManager::LerpMuddiness() {
    // Stops within one step of the target. Demanding an exact match could make the amount hop back
    // and forth around it, as steps of 0.01 rarely add up exactly in floats. A change of 0.5 takes
    // about fifty steps.
    while (std::abs(currentMudAmount - newMudinessAmount) > MudStep) {
        currentMudAmount += currentMudAmount < newMudinessAmount ? MudStep : -MudStep;
        ShowMud(currentMudAmount);
        co_await Seconds(MudStepSeconds);
    }
    // A remainder of up to 0.1 is dropped to exactly 0, which matters to DragStarted: it starts
    // the drips for any amount above 0.
    if (currentMudAmount <= CleanEnough) {
        currentMudAmount = 0;
        ShowMud(0);
    }
    // Frees the slot, so that the next change can start a new routine.
    lerpMuddinessRoutine = nullptr;
}

// Leaves the agent disabled. Whoever wants the piglet to steer again must enable it first, as
// MuddyPiglet does.
void PigManager::StopSteeringSystem() {
    if (!steeringAgent) return;
    steeringAgent->StopStates();
    steeringAgent->SetEnabled(false);
}

// Clears what steering and animation are doing but keeps the agent enabled, unlike
// StopSteeringSystem.
void PigManager::StopStates() {
    if (steeringAgent) steeringAgent->StopStates();
    pigletAnimator->StopAllStates();
}

void PigManager::SetPigLocalRotation(float x, float y, float z) { GetTransform().SetLocalEulerAngles({x, y, z}); }

void PigManager::JumpOnce() { pigletAnimator->JumpOnce(); }

void PigManager::CancelDrag() { dragAndDropController->ReleaseAllTouches(); }

void PigManager::DoWaterSplash() {
    // The word class is needed because PigManager has a method called WashingPig, which hides the
    // type's name here.
    const Ref<class WashingPig> washing = WashingPig::Of(this);
    if (washing && washing->WaterSplashEmitter()) washing->WaterSplashEmitter()->Play();
}

void PigManager::DoWaterSplashAmount(int amount) {
    const Ref<class WashingPig> washing = WashingPig::Of(this);
    if (washing && washing->WaterSplashEmitter()) washing->WaterSplashEmitter()->Emit(amount);
}

void PigManager::PlayAnimationSoundInLine() {
    const Ref<class WashingPig> washing = WashingPig::Of(this);
    // Makes a sound only while the piglet is in the wash's Line state, so the same animation stays
    // silent elsewhere.
    if (washing && washing->CurrentState == WashingPig::WashingState::Line) {
        Audio::Get().PlayAt("cgv_brindlefold_sfx_piglet_vocalisation", GetTransform());
    }
}

}  // namespace Cindergrove::Scripts::Interactions
