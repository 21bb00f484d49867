#pragma once

#include "world/passengers/states/IHumanState.h"

namespace CGV::Human::States {

/// Hears the passenger's touches while it is current.
class AbstractHumanState : public Object, public IHumanState {
public:
    void Enter(Ref<Human> newHuman, Ref<CGVTouchInput> newInput, Ref<HumanAnimator> newAnimator) final;
    HumanStatePtr Update(float deltaTime) final;
    void Exit() final;

protected:
    virtual void HandleEnter() = 0;
    virtual void HandleUpdate(float deltaTime) = 0;
    virtual void HandleExit() {}
    virtual void HandleTap(Ref<PointerEvent>) {}
    /// Being picked up ends whatever the passenger was doing.
    virtual void HandleDragBegin(Ref<PointerEvent>);
    virtual void HandleDragEnd(Ref<PointerEvent>) {}
    virtual void HandleLongPressBegin(Ref<PointerEvent>) {}
    virtual void HandleLongPressEnd(Ref<PointerEvent>, float /*pressTime*/) {}
    virtual void HandleItemDraggedOn(Ref<PointerEvent>, float /*holdPosition*/) {}
    virtual void HandleItemDraggedOff(Ref<PointerEvent>, float /*holdPosition*/) {}

    /// The passenger changes over at its next update.
    void ExitWith(HumanStatePtr state) { returnState = std::move(state); }

    Ref<Human> human;
    Ref<CGVTouchInput> input;
    Ref<HumanAnimator> animator;

private:
    void HandleTouch(Ref<PointerEvent> pointer, float value, TouchReport kind);

    HumanStatePtr returnState;
};

/// Lasts `duration`, and then hands over to the state that it was given.
class AbstractPlayThroughState : public AbstractHumanState {
public:
    explicit AbstractPlayThroughState(HumanStatePtr nextState) : nextState(std::move(nextState)) {}

protected:
    // Layers of the passengers' animator.
    static constexpr int BodyLayer = 0;
    static constexpr int GestureLayer = 3;

    void HandleUpdate(float deltaTime) override;
    void LastAsLongAs(AnimatorId state, int layer) { duration = animator->GetStateInfo(state, layer).Duration(); }

    float duration = 0;
    float currentTime = 0;

private:
    HumanStatePtr nextState;
};

}  // namespace CGV::Human::States
