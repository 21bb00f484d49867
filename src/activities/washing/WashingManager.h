#pragma once

#include "activities/piglets/PigManager.h"
#include "trains/journey/JourneyController.h"
#include "world/steering/AgentBounds.h"

class Animator;
class DragAndDropController;
class JourneyExpressionController;
class ParticleSystem;
class TrainStopCollider;

namespace Cindergrove::Scripts::Interactions {

class SpawnBubblesOverObjectInteraction;
class WashingPig;
class WashingSpot;

/// The pig wash: piglets from the cart hop into the tub and into a line, each one scrubbed clean goes home to its
/// parent over the fence, and new muddy ones come to keep the line full.
class WashingManager : public SceneComponent {
public:
    static void Describe(TypeBuilder<WashingManager>& type);

    /// The engine draws near: the cart takes nothing more here, and a cart with piglets makes the stop hold it.
    void EnterWashingActivity();
    /// The engine stands at the wash: the piglets jump out, and it may leave a little later.
    void StartWashingActivity();
    /// The brush is in use.
    void ResetTimeoutTimer();

    void GoToTub(Ref<PigManager> pigToWash);
    void WashingPigFinished(Ref<WashingPig> cleanedPiglet);
    /// The first free spot of the line, taken; none when all are taken.
    Ref<WashingSpot> GetAvailableWashingSpot();
    void SetPigWashingSettings(Ref<PigManager> pig);
    void SetPigsObstacle();
    void RemovePigFromObstacles(Ref<PigManager> pigToRemove);
    void MakePigGoToInsideWashingArea(Ref<PigManager> pig);
    void AnimatePigsFromCartToPoint(Ref<PigManager> pigManager, Ref<WashingSpot> washingSpot, int dropSoundGroupNumber);
    void AnimatePigsFromCartToDisappearSpot(Ref<PigManager> pigManager);

    Ref<AgentBounds> WashingBounds() const { return washingBounds; }
    const std::vector<Ref<PigManager>>& PigsInLine() const { return pigsInLine; }
    Ref<PigManager> CurrentPigInTub() const { return currentPigInTub; }

private:
    TimedRoutine AllowTrainAfter(float seconds);
    TimedRoutine DropOffPigs();
    TimedRoutine ReuniteCleanPiglet(Ref<PigManager> piglet);
    TimedRoutine PathToDaddyPig(Ref<PigManager> piglet);
    TimedRoutine PigletAndDadCelebration(Ref<PigManager> piglet);
    TimedRoutine PathToShed(Ref<PigManager> piglet);
    TimedRoutine UpdateLinePositions();
    TimedRoutine CheckForEmptyLineSpots();
    TimedRoutine IdleSignalRoutine();
    TimedRoutine StopDancingAfter(float seconds);

    void Timeout();
    void OverTheFence(Ref<PigManager> piglet);
    void IntoTheShed(Ref<PigManager> piglet);
    void SetParentSad(bool sad) const;
    void AvoidEngine(Ref<PigManager> pig) const;
    void Enlist(Ref<PigManager> pig);
    /// The piglet's own jump plays too, unless `hop` is false.
    void TurnAndJump(Ref<PigManager> pig, Vec3 to, float turnSeconds, float power, float seconds,
                     std::function<void()> onLanded, bool hop = true);

    Ref<JourneyController> journeyController;
    Ref<DragAndDropController> dragAndDropController;
    Ref<JourneyExpressionController> journeyExpressionController;
    float timeBetweenPigDrops = 0.1f;
    std::vector<Ref<WashingSpot>> washingSpots;
    Ref<WashingSpot> washTubSpot;
    Ref<Transform> disappearSpot;
    Ref<Transform> respawnPoint;
    AssetRef<ObjectTemplate> washingPigTemplate;
    Ref<Animator> daddyPigAnimator;
    std::string isSadBool = "isSad";
    Ref<ParticleSystem> pigletParentHeartsPS;
    Ref<AgentBounds> washingBounds;
    Ref<AgentObstacle> propsObstacle;
    Ref<TrainStopCollider> trainStopCollider;
    Ref<Transform> nearestPointToTub;
    Ref<Transform> nearestPointToFence;
    Ref<Transform> nearestPointToDaddyPig;
    Ref<Transform> closestPointToShed;
    Ref<Transform> insidePointShed;
    float secondsBetweenSignals = 8;
    float currentSecondsOfInactivity = 0;
    bool canTimeout = true;
    Ref<SpawnBubblesOverObjectInteraction> bubblesInteraction;
    std::vector<Ref<PigManager>> pigsInLine;  ///< In the order they came.
    Ref<PigManager> currentPigInTub;
    int maxPigsInLine = 6;
    int dropIndex = 0;  ///< Cart items handled by this drop-off.
    RoutineHandle idleSignalRoutine;
};

class WashingManagerInstaller : public NeighbourInstaller<WashingManager> {};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::WashingManager;
using Cindergrove::Scripts::Interactions::WashingManagerInstaller;
