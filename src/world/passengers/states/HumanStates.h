/*
 * Declares the concrete states a passenger can be in, as a rest, a set of gestures and reactions
 * that play through, and a turn towards an object. The gestures add only their own entry step;
 * their inherited constructor takes the state that comes next. ThenIdle fills that place with a
 * rest. The turn differs in having its own constructor, update and exit, since it keeps track of
 * rotations and of whether it has completed.
 */
#pragma once

#include "input/attach/AttachPoint.h"
#include "world/passengers/states/AbstractHumanState.h"

namespace CGV::Human::States {

// Derives from AbstractHumanState directly, so unlike the gestures it takes no next state.
class IdleState : public AbstractHumanState {
    void HandleEnter() override;
    // Empty because resting has nothing to count down.
    void HandleUpdate(float) override {}
    void HandleExit() override;
    /// A place for what a resting passenger might do on being seated; it does nothing yet.
    void HandleAttached(Ref<Human>, Ref<AttachPoint>) {}
};

/// A state that plays through, with rest after it: `human->TrySetState(ThenIdle<CheeringState>())`.
template <std::derived_from<AbstractPlayThroughState> State>
HumanStatePtr ThenIdle() {
    // Each call makes its own IdleState, because a state object is entered only once and could not
    // be shared between gestures. ThenIdle<CheeringState>() thus gives a cheer that holds a new
    // rest. TurnToObjectState meets the constraint too, but has no constructor that takes just a
    // state, so it will not compile here.
    return std::make_shared<State>(std::make_shared<IdleState>());
}

class WavingState : public AbstractPlayThroughState {
    using AbstractPlayThroughState::AbstractPlayThroughState;
    void HandleEnter() override;
};

// HumanVicinityContextController sets this again and again while the train has yet to stop.
class WaveAttractState : public AbstractPlayThroughState {
    using AbstractPlayThroughState::AbstractPlayThroughState;
    void HandleEnter() override;
};

// HumanVicinityContextController sets this once the train moves after its stop, and not if the
// passenger is being dragged.
class WaveFarewellState : public AbstractPlayThroughState {
    using AbstractPlayThroughState::AbstractPlayThroughState;
    void HandleEnter() override;
};

class CheeringState : public AbstractPlayThroughState {
    using AbstractPlayThroughState::AbstractPlayThroughState;
    void HandleEnter() override;
};

// The answers to a cart's jolts.

class CompressionState : public AbstractPlayThroughState {
    using AbstractPlayThroughState::AbstractPlayThroughState;
    void HandleEnter() override;
};

class FreakOutState : public AbstractPlayThroughState {
    using AbstractPlayThroughState::AbstractPlayThroughState;
    void HandleEnter() override;
};

class JerkBackState : public AbstractPlayThroughState {
    using AbstractPlayThroughState::AbstractPlayThroughState;
    void HandleEnter() override;
};

class JerkForwardState : public AbstractPlayThroughState {
    using AbstractPlayThroughState::AbstractPlayThroughState;
    void HandleEnter() override;
};

/// Turns on the spot to face something, unless it nearly does already, and then rests.
class TurnToObjectState : public AbstractPlayThroughState {
public:
    TurnToObjectState(Ref<Transform> targetObject, Action<> doOnComplete);

private:
    static constexpr float turnDuration = 0.3f;
    static constexpr float pauseDuration = 0.1f;  ///< Before the turn.

    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;
    void Complete();

    // Both are const, so one object serves one target and one callback; another turn needs a new
    // state.
    const Ref<Transform> targetObject;
    const Action<> doOnComplete;
    Quat startRotation;
    Quat targetRotation;
    bool didComplete = false;
};

}  // namespace CGV::Human::States

using CGV::Human::States::CheeringState;
using CGV::Human::States::CompressionState;
using CGV::Human::States::FreakOutState;
using CGV::Human::States::IdleState;
using CGV::Human::States::JerkBackState;
using CGV::Human::States::JerkForwardState;
using CGV::Human::States::ThenIdle;
using CGV::Human::States::TurnToObjectState;
using CGV::Human::States::WaveAttractState;
using CGV::Human::States::WaveFarewellState;
using CGV::Human::States::WavingState;
