#pragma once

#include <functional>

#include "activities/piglets/PigAreaBehaviour.h"
#include "activities/piglets/PigManager.h"
#include "engine/math/AnimationCurve.h"

namespace AISteeringSystem {
class SteeredAiAgent;
}

namespace Cindergrove::Scripts::Interactions {

class WashingSpot;

/// A piglet at the pig wash: it waits its turn in the line, hops into the tub, and is scrubbed there until its mud
/// has come off.
class WashingPig : public PigAreaBehaviour {
public:
    enum class WashingState { None, Line, GoingBackToLine, Washing, GoingIntoParents };

    static void Describe(TypeBuilder<WashingPig>& type);
    /// The washing behaviour of a piglet, if it has one.
    static Ref<WashingPig> Of(const Ref<PigManager>& pig) { return pig ? pig->WashingPig().As<WashingPig>() : nullptr; }

    void HandleOnTap() override;
    void HandleOnDragStarted() override;
    void HandleOnDragFinished(Ref<IContainer> owningContainer) override;
    void HandleOnAddedToContainer() override {}

    /// The brush calls this on every frame that it scrubs the piglet.
    void StartBeingWashed();
    /// The shake that says it has waited long enough in the tub.
    void Timeout();
    /// Walks to its spot in the line; nothing without one.
    void MakePigGoToLineSpot();
    void GoToPosition(Ref<Transform> spot, std::function<void()> onComplete);
    TimedRoutine MakePigGoToTub(Ref<WashingSpot> washTubSpot);

    void StopSudEmitters();
    void InstantClearSuds();
    void ClearSuds();
    void FastClearSuds();
    void Sparkle();
    void DoWaterSplash();
    void DoWaterSplashAmount(int amount);

    Ref<WashingSpot> CurrentWashingSpot;
    WashingState CurrentState = WashingState::None;
    bool IsAtTub = false;  ///< From when it is sent to the tub, for good.
    /// Once, when the piglet has come clean.
    Event<Ref<WashingPig>> WashingFinished;

    bool NeedsWashing() const { return pigManager->GetMuddiness() > 0; }
    Ref<AnimalSteeredObject> SteeringAgent() const { return pigManager->SteeringAgent(); }
    Ref<AgentObstacle> SteeringObstacle() const { return pigManager->SteeringObstacle(); }
    Ref<PigManager> GetPigManager() const { return pigManager; }
    Ref<PigletAnimator> GetPigletAnimator() const { return pigManager->GetPigletAnimator(); }
    Ref<AISteeringSystem::SteeredAiAgent> AIAgentSteering() const;
    Ref<ParticleSystem> WaterSplashEmitter() const { return waterSplashEmitter; }
    Ref<ParticleSystem> HeartsEmitter() const { return heartsEmitter; }
    bool IsActivelyBeingWashed() const { return activelyBeingWashed; }

private:
    void OnStarted() override { currentTimeSinceMudUpdate = timePerMudUpdate; }
    void OnFrame() override;

    void UpdateWashing();
    void MudStep();
    void FinishWashing();
    void StopSuds(const AnimationCurve* sizeCurve);
    void ArriveAtLineSpot();
    void TurnTo(Vec3 point, float seconds) const;
    void TurnToCamera(float seconds) const;
    TimedRoutine WaitForPigToLand();
    TimedRoutine CalmDownAfter(float seconds);
    Transform& Piglet() const { return pigManager->GetTransform(); }

    Ref<PigManager> pigManager;
    Ref<ParticleSystem> sudEmitter;
    Ref<ParticleSystem> sparkleEmitter;
    Ref<ParticleSystem> waterSplashEmitter;
    Ref<ParticleSystem> heartsEmitter;
    AnimationCurve slowDisappearing;
    AnimationCurve mediumDisappearing;
    AnimationCurve fastDisappearing;
    float defaultEmissionRate = 200;  ///< Suds a second.
    std::string beingWashedSFX = "cgv_brindlefold_sfx_cleaning_activity_scrubbing_loop";
    bool activelyBeingWashed = false;
    float activelyBeingWashedTimer = 0;
    float activelyBeingWashedMaxTime = 0.5f;  ///< Seconds that one brush stroke keeps the scrubbing going.
    float timePerMudUpdate = 0.1f;
    float currentTimeSinceMudUpdate = 0;
    bool washingFinished = false;  ///< Clean, and told so: the brush has nothing more to do here.
    RoutineHandle waitForPigToLandRoutine;
    std::function<void()> doWhenReachingDestination;
    bool reachingDestination = false;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::WashingPig;
