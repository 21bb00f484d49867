#pragma once

#include "engine/routines/TimedRoutine.h"
#include "input/interactions/InteractionBase.h"
#include "trains/character/FlyingSize.h"

class Animator;
class InteractableLandPoint;
class JourneyController;
class SplineAnimate;

namespace Cindergrove::Scripts::Interactions {

/// A bird or butterfly that flies down onto the engine when the engine reaches it, loops round its perch when
/// tapped, and may fly home again after a while.
class FlyingInteractable : public InteractionBase {
public:
    using FlyingSize = ::FlyingSize;
    enum class FlyingState { TowardsTrain, Loop, BackToInitialPos, Idle };

    static void Describe(TypeBuilder<FlyingInteractable>& type);

    /// Flies to the engine, once.
    void Trigger() override;
    void OnTap();
    void FlyToTrain();
    void FlyBackToInitialPos();
    TimedRoutine FlyLoop();
    FlyingState CurrentState() const { return currentState; }

private:
    static constexpr float Arrived = 0.001f;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void Settle();
    bool IsPerched() const;

    Ref<JourneyController> journeyController;
    Ref<Transform> onAirTransform;  ///< Home.
    float flyToTrainSpeed = 4;      ///< Units a second.
    bool shouldFlyAwayAfterSeconds = false;
    float timeToFly = 10;  ///< Seconds on the engine before it flies home.
    FlyingSize size = FlyingSize::Large;
    Ref<Animator> animator;
    Ref<SplineAnimate> splineAnimate;
    FlyingState currentState = FlyingState::Idle;
    Ref<InteractableLandPoint> landingPoint;
    bool hasSetted = false;
    Ref<Transform> flyToTransform;
    RoutineHandle loop;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::FlyingInteractable;
