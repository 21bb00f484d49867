#pragma once

#include "input/recognisers/TouchInputs.h"
#include "world/passengers/HumanAnimator.h"

namespace CGV::Human {

class Human;

namespace States {

/// What a passenger is doing. A state object is entered once, and dropped after it is left.
class IHumanState {
public:
    virtual ~IHumanState() = default;

    virtual void Enter(Ref<Human> human, Ref<CGVTouchInput> input, Ref<HumanAnimator> animator) = 0;
    /// The state to go on to, or null to stay.
    virtual std::shared_ptr<IHumanState> Update(float deltaTime) = 0;
    virtual void Exit() = 0;
};

}  // namespace States
}  // namespace CGV::Human

using CGV::Human::States::IHumanState;
using HumanStatePtr = std::shared_ptr<IHumanState>;
