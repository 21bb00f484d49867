/*
 * Declares the mud field's behaviour as a layer over a PigManager: the overrides react to fingers,
 * the private methods carry out one activity each, and the routines time them. Animator, state and
 * steering are not stored here but fetched through pigManager at each call, so it must be set
 * before they are used. The flags and routine handles below are the state the handlers share.
 */
#pragma once

#include <functional>

#include "activities/piglets/PigAreaBehaviour.h"
#include "activities/piglets/PigManager.h"

namespace AISteeringSystem {
class SteeredAiAgent;
}

namespace Cindergrove::Scripts::Interactions {

class MudManager;

/// A piglet at play in the mud: it runs about, gets excited or rolls in the mud, runs off at a first tap and is
/// caught by a second, and finds its way back into the mud when it is put down.
class MuddyPiglet : public PigAreaBehaviour {
public:
    static void Describe(TypeBuilder<MuddyPiglet>& type);

    void HandleOnTap() override;
    void HandleOnDragStarted() override;
    void HandleOnDragFinished(Ref<IContainer> owningContainer) override;
    void HandleOnAddedToContainer() override;

    void InitPigInMud();
    void GoToMudPoint(Ref<Transform> mudPoint, std::function<void()> onComplete);
    void StartDecisionRoutine();
    void StopDecisionRoutine();
    void RestartDecisionRoutine();
    void StopEverything();
    void DisableAllRoutines();

    bool IsAttached() const { return pigManager->GetPigletAnimator()->IsAttached(); }
    Ref<PigletAnimator> GetPigletAnimator() const { return pigManager->GetPigletAnimator(); }
    PigletAnimator::PigletState CurrentState() const { return pigManager->CurrentState(); }
    Ref<AISteeringSystem::SteeredAiAgent> AIAgentSteering() const;
    Ref<AnimalSteeredObject> SteeringAgent() const { return pigManager->SteeringAgent(); }
    Ref<AgentObstacle> SteeringObstacle() const { return pigManager->SteeringObstacle(); }
    Ref<PigManager> GetPigManager() const { return pigManager; }

private:
    void OnFrame() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    TimedRoutine StatesDecision();
    TimedRoutine StartDecisionAfter(float seconds);
    TimedRoutine AllowCatchAfter(float seconds);
    TimedRoutine RestartRegularBehavior();
    // Calls back once the piglet is near the ground and a short pause has passed.
    TimedRoutine WaitForPigToLand(std::function<void()> callback);

    void DecideNextState();
    void RunAround();
    void Excited();
    void PlayInMud();
    void RunFromTap();
    void RunToNotGetCaught();
    void Catch();
    void PigLandedAfterBeingInAir();
    void LevelRotation(Transform& transform) const;
    void TurnToCamera() const;
    void SetAttached(bool value) const { pigManager->GetPigletAnimator()->SetAttached(value); }
    Transform& Piglet() const { return pigManager->GetTransform(); }

    // Injected as optional, so it can be null and is tested before each use.
    Ref<MudManager> mudManager;
    Ref<PigManager> pigManager;
    // Null while no decision loop is running. The loop is replaced, not joined, by a new start.
    RoutineHandle stateDecisionRoutine;
    RoutineHandle waitForPigToLandRoutine;
    // Set while the piglet flees from a tap. Each new flight restarts the timer, and a catch
    // cancels it.
    RoutineHandle restartRegularBehaviorRoutine;
    float minTimeForEachState = 6;
    float maxTimeForEachState = 10;
    // Gate for the decision loop: while false, StartDecisionRoutine returns without starting
    // anything.
    bool shouldChangeState = false;
    std::function<void()> doWhenReachingDestination;
    // Keeps OnFrame from reporting the same arrival twice; GoToMudPoint resets it.
    bool reachingDestination = false;
    // True shortly after a first tap, when a further tap may catch the running piglet.
    bool canCatchPig = false;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::MuddyPiglet;
