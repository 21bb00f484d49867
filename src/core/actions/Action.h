#pragma once

#include "core/actions/IAction.h"

namespace Pellimore::ActionManagement {

/// The state and slots that plain actions and composites share.
class ActionBase : public Object, public IAction {
public:
    ActionState State() const override { return state; }
    bool CanCancel() const override { return canCancel; }
    IEventRegister<>& Finished() override { return finished; }
    IEventRegister<>& Failed() override { return failed; }
    IEventRegister<bool>& Cancelled() override { return cancelled; }
    /// Only announces it: the state stays as it was.
    void Cancel(bool forceCancel) override;

protected:
    explicit ActionBase(bool canCancel) : canCancel(canCancel) {}

    /// Stores the state, and announces it if it is an end.
    void Report(ActionState newState);

    ActionState state = ActionState::Idle;
    bool canCancel;
    EventSlot<bool> cancelled;
    EventSlot<> finished;
    EventSlot<> failed;
};

/// An action made of two callbacks; `start` may be empty.
class Action : public ActionBase {
public:
    Action(Delegate<void()> start, Delegate<ActionState()> update, bool canCancel)
        : ActionBase(canCancel), start(std::move(start)), update(std::move(update)) {}

    void Start() override;
    void Update() override { Report(update()); }

private:
    Delegate<void()> start;
    Delegate<ActionState()> update;
};

/// Base of an action that is written as a class.
class CustomAction : public Object, public IAction {
public:
    ActionState State() const override { return action.State(); }
    bool CanCancel() const override { return action.CanCancel(); }
    IEventRegister<>& Finished() override { return action.Finished(); }
    IEventRegister<>& Failed() override { return action.Failed(); }
    IEventRegister<bool>& Cancelled() override { return action.Cancelled(); }
    void Start() override { action.Start(); }
    void Cancel(bool forceCancel) override { action.Cancel(forceCancel); }
    void Update() override { action.Update(); }

protected:
    explicit CustomAction(bool canCancel);

    virtual void CustomStart() = 0;
    virtual ActionState CustomUpdate() = 0;

private:
    Action action;
};

}  // namespace Pellimore::ActionManagement
