#pragma once

#include "activities/piglets/PigletAnimator.h"
#include "engine/events/SceneEvent.h"
#include "input/dragging/DraggableObject.h"
#include "trains/journey/JourneyInstallers.h"

namespace AISteeringSystem {
class AgentObstacle;
class AnimalSteeredObject;
class SteeredAiAgent;
}  // namespace AISteeringSystem
class ParticleSystem;
class PigAreaBehaviour;
class Renderer;

namespace Cindergrove::Scripts::Interactions {

using AISteeringSystem::AgentObstacle;
using AISteeringSystem::AnimalSteeredObject;

/// A piglet as something to drag: how muddy it is, how it steers, and which place's behaviour its fingers reach.
class PigManager : public DraggableObject {
public:
    enum class PigArea { Mud, Washing, None };

    static void Describe(TypeBuilder<PigManager>& type);

    /// Hands the piglet's events to the behaviour of `area`, and wakes that behaviour alone.
    void SetCurrentArea(PigArea area);
    /// Only tells the place's behaviour: it decides whether the piglet flies off.
    void Tapped() override;
    void DragStarted() override;
    void DragFinished() override;
    /// The flight into the active container when a piglet is caught.
    void BaseTapped();

    void IncreaseMuddiness();
    void DecreaseMuddiness();
    void SetMaxMuddiness();
    void SetMaxMuddinessInstant();
    float GetMuddiness() const { return currentMudAmount; }

    void StopSteeringSystem();
    void StopStates();
    void SetPigLocalRotation(float x, float y, float z);
    void JumpOnce();
    void CancelDrag();
    // For the piglet's animations at the wash.
    void DoWaterSplash();
    void DoWaterSplashAmount(int amount);
    void PlayAnimationSoundInLine();

    Ref<PigletAnimator> GetPigletAnimator() const { return pigletAnimator; }
    Ref<AnimalSteeredObject> SteeringAgent() const { return steeringAgent; }
    Ref<AgentObstacle> SteeringObstacle() const { return steeringObstacle; }
    Ref<AISteeringSystem::SteeredAiAgent> AIAgentSteering() const;
    Ref<PigAreaBehaviour> MuddyPiglet() const { return muddyPiglet; }
    Ref<PigAreaBehaviour> WashingPig() const { return washingPig; }
    PigletAnimator::PigletState CurrentState() const { return pigletAnimator->CurrentState(); }
    PigArea CurrentArea() const { return currentArea; }

    SceneEvent<> onTapped;
    SceneEvent<> onDragStarted;
    SceneEvent<Ref<IContainer>> onDragFinished;
    SceneEvent<> onAddedToContainer;

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void OnAddedToContainer();
    void Route(Ref<PigAreaBehaviour> behaviour, bool listen);
    void ChangeMuddinessTo(float target);
    void ShowMud(float amount);
    TimedRoutine LerpMuddiness();

    Ref<PigletAnimator> pigletAnimator;
    Ref<AnimalSteeredObject> steeringAgent;
    Ref<AgentObstacle> steeringObstacle;
    Ref<PigAreaBehaviour> muddyPiglet;
    Ref<PigAreaBehaviour> washingPig;
    Ref<SceneObject> materialSceneObject;
    std::vector<Ref<Renderer>> muddyMaterial;  ///< Every renderer of the body, each with its own mud value.
    Ref<ParticleSystem> drippingMudEmitter;
    float currentMudAmount = 0;
    PigArea currentArea = PigArea::None;
    float newMudinessAmount = 1;
    RoutineHandle lerpMuddinessRoutine;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::PigManager;

class PigManagerInstaller : public NeighbourInstaller<PigManager> {};
