#pragma once

#include <memory>
#include <stdexcept>

#include "engine/events/Delegate.h"
#include "engine/scene/SceneComponent.h"

namespace Pellimore::StateMachine {

/// A state made of three optional callbacks. With a type, it also has a `target` to work on.
template <class T = void>
class BehaviourState;

template <>
class BehaviourState<> {
public:
    BehaviourState() = default;
    BehaviourState(Action<> enter, Action<> loop, Action<> exit)
        : enterStateAction(std::move(enter)), loopAction(std::move(loop)), exitStateAction(std::move(exit)) {}
    virtual ~BehaviourState() = default;

    virtual void EnterState() { enterStateAction(); }
    virtual void ExitState() { exitStateAction(); }
    virtual void Update() { loopAction(); }

    Action<> enterStateAction;
    Action<> loopAction;
    Action<> exitStateAction;
};

template <class T>
class BehaviourState : public BehaviourState<> {
public:
    using BehaviourState<>::BehaviourState;

    T target{};
};

/// Base of a component that runs one state each frame. A state may change the state from inside its callbacks.
class StateMachine : public SceneComponent {
public:
    std::shared_ptr<BehaviourState<>> CurrentState() const { return currentState; }

protected:
    virtual void ChangeState(std::shared_ptr<BehaviourState<>> newState) {
        if (!newState) throw std::invalid_argument("There is no state to change to");
        if (newState == currentState) return;
        if (const auto leaving = currentState) leaving->ExitState();
        currentState = newState;
        newState->EnterState();
    }

    void OnFrame() override {
        if (const auto running = currentState) running->Update();
    }

private:
    std::shared_ptr<BehaviourState<>> currentState;
};

}  // namespace Pellimore::StateMachine
