#pragma once

#include "trains/junctions/Junction.h"

class Animator;
class CameraFocusPoint;
class LeverInteraction;
class SimpleCrossroad;
class TrainGradualStopInteraction;
namespace Quobbin {
class AreaTrigger;
}

/// A junction with a gate on each branch and a lever. It waves for attention, makes the chosen branch glow, and
/// turns the camera to itself as the engine comes near.
class PathDecisionComplex : public Junction {
public:
    static void Describe(TypeBuilder<PathDecisionComplex>& type);

    bool IsLeftPathChosen() const { return isOpenLeft; }
    Ref<TrainRails> GetUserChoice() const override { return isOpenLeft ? choiceLeft : choiceRight; }
    Ref<TrainRails> GetOtherRail() const override { return isOpenLeft ? choiceRight : choiceLeft; }

    /// The lever sticks while the engine is on either branch.
    void OnTappedGate() override;
    void SetUserChoice() override;
    void UpdateGateFromLevel();
    void UpdateAnimators();
    void UpdateLever();
    void UpdateAvailableRails(Ref<TrainRails> chosen, Ref<TrainRails> otherPath);
    /// Puts the glow out on both branches, whatever it is given.
    void SetRailsHighlightTo(bool value);

    void AreaTriggerEntered();
    void AreaTriggerLeft();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override { StopAllRoutines(); }
    void OnZoneEnter(Collider& other) override;

    void ResetChoice();
    /// Both on activation and at the start, so that the signal is doubled.
    void Wake();
    TimedRoutine SignalForAttention();
    void PlayHere(const std::string& group) const;

    Ref<Transform> directionTransform;  ///< Looks the way that the engine comes.
    Ref<TrainRails> choiceLeft;
    Ref<TrainRails> choiceRight;
    Ref<Animator> gateLeftAnimator;
    Ref<Animator> gateRightAnimator;
    Ref<LeverInteraction> lever;
    bool defaultLeftOpen = true;
    Ref<TrainGradualStopInteraction> gradualStop;

    Ref<Quobbin::AreaTrigger> areaTrigger;
    Ref<CameraFocusPoint> pathDecisionCameraFocusPoint;
    float areaTriggerIncreasedRadius = 0;  ///< While the engine is inside.
    float areaTriggerNormalRadius = 0;
    bool shouldUseCinematicFocusPoints = false;
    Ref<SimpleCrossroad> simpleCrossroad;

    float secondsBetweenSignals = 8;
    std::string gateOpenSound;   ///< On switching to the left.
    std::string gateCloseSound;  ///< To the right.
    std::string gateSignalSound;

    bool isOpenLeft = true;
};
