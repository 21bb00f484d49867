#pragma once

#include "engine/scene/SceneComponent.h"

class Animator;

/// What a piglet is doing, and the animator parameters that show it.
class PigletAnimator : public SceneComponent {
public:
    enum class PigletState {
        Idle,
        Running,
        Waiting,
        Washing,
        Jumping,
        JumpOnce,
        Dragging,
        PlayingInMud,
        Rolling,
        Excited,
        Sad,
        GoingIntoPlace,
        Seeking,
        RunningFromTap,
        Fleeing,
        InCart
    };

    static void Describe(TypeBuilder<PigletAnimator>& type);

    // Each clears the state bools first; dragging and being in the air are left alone.
    void Walk();
    void Wait();
    void Wash();
    void PlayInMud();
    void Roll();
    void Jump();
    void JumpOnce();
    void Excited();
    void Sad();
    void Seek();
    void Flee();
    void GoIntoPlace();
    void RunningFromTap();
    void SetIdle();
    void InCart();
    /// Ending a drag changes no state: the piglet's behaviour decides what follows.
    void SetDragging(bool value);
    /// The shake that says it has waited long enough.
    void TimeoutPig();
    void SetIsInAir(bool value);
    void SetInAir(bool value) { SetIsInAir(value); }
    /// Any state but `Dragging`, which only a drag begins.
    void RequestState(PigletState state);
    void StopAllStates();

    /// Higher than a unit above where it started, and not sitting in a container.
    bool IsInAir() const;
    PigletState CurrentState() const { return currentState; }
    bool IsAttached() const { return isAttached; }
    void SetAttached(bool value) { isAttached = value; }

private:
    void OnStarted() override;
    void OnFrame() override;

    void Enter(PigletState state, const std::string& boolName = {});
    void SetRandom(const std::string& name, int variants);

    Ref<Animator> animator;
    bool isAttached = false;
    std::string isWalkingBool = "IsWalking";
    std::string isWaitingBool = "IsWaiting";
    std::string isWashingBool = "IsWashing";
    std::string isInAirBool = "IsInAir";
    std::string isDraggingBool = "IsDragging";
    std::string isPlayingInMudBool = "IsPlayingInMud";
    std::string isRollingBool = "IsRolling";
    std::string isExcitedBool = "IsExcited";
    std::string jumpTrigger = "Jump";
    std::string sadTrigger = "Sad";
    std::string jumpOnceTrigger = "JumpOnce";
    std::string timeoutTrigger = "ShakeOff";
    std::string excitedRandomKey = "ExcitedRandom";
    std::string washingRandomKey = "WashingRandom";
    std::string playingInMudRandomKey = "MudRandom";
    float groundY = 0;  ///< Its height when it started.
    PigletState currentState = PigletState::Idle;
};
