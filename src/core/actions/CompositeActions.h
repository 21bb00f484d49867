#pragma once

#include <vector>

#include "core/actions/Action.h"

namespace Pellimore::ActionManagement {

/// Owns its children, and refuses a missing one.
class CompositeAction : public ActionBase {
protected:
    CompositeAction(bool canCancel, std::vector<SharedAction> children);

    std::vector<SharedAction> actions;
};

/// Runs all its children at once, and succeeds when none is still running, however they ended.
class ActionGroup : public CompositeAction {
public:
    ActionGroup(bool canCancel, std::vector<SharedAction> children) : CompositeAction(canCancel, std::move(children)) {}

    void Start() override;
    void Cancel(bool forceCancel) override;
    void Update() override;

protected:
    /// Returns whether any is still running.
    bool UpdateChildren();
};

/// A group that ends as soon as one chosen child does, and in the same way.
class PriotisedActionGroup : public ActionGroup {
public:
    PriotisedActionGroup(bool canCancel, int priorityIndex, std::vector<SharedAction> children);
    PriotisedActionGroup(bool canCancel, std::vector<SharedAction> children)
        : PriotisedActionGroup(canCancel, 0, std::move(children)) {}

    void Update() override;

private:
    void EndOnce(ActionState end);
};

/// Runs one child at a time. The next starts at the update after the one in which its forerunner ended.
class SerialAction : public CompositeAction {
public:
    void Update() override;

protected:
    using CompositeAction::CompositeAction;

    void AdvanceOrEnd(ActionState end);

    int index = 0;
};

/// Succeeds when every child has, and fails with the first that fails.
class ActionSequence : public SerialAction {
public:
    ActionSequence(bool canCancel, std::vector<SharedAction> children);

    void Start() override;

private:
    void Next() { AdvanceOrEnd(ActionState::Success); }
};

/// Tries its children in turn until one succeeds.
class ActionSelector : public SerialAction {
public:
    ActionSelector(bool canCancel, std::vector<SharedAction> children);

    void Start() override;

private:
    void Sucess() { Report(ActionState::Success); }
    void Fail() { AdvanceOrEnd(ActionState::Failure); }
};

}  // namespace Pellimore::ActionManagement
