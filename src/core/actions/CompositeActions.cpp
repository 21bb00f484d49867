/*
 * Builds larger actions out of smaller ones. Groups step all children on each update and poll
 * their states, while serial actions step only the child at `index` and learn of its end through
 * its slots. Those listeners are attached in the constructors, and the composite's own end goes
 * out through `Report`.
 */
#include "core/actions/CompositeActions.h"

#include <stdexcept>

namespace Pellimore::ActionManagement {

CompositeAction::CompositeAction(bool canCancel, std::vector<SharedAction> children)
    : ActionBase(canCancel), actions(std::move(children)) {
    for (const SharedAction& child : actions) {
        // Runs in the base constructor, so derived constructors can follow the pointers without
        // testing them.
        if (!child) throw std::invalid_argument("A composite action lacks a child");
    }
}

void ActionGroup::Start() {
    for (const SharedAction& child : actions) child->Start();
    state = ActionState::InProgress;
}

void ActionGroup::Cancel(bool forceCancel) {
    if (!canCancel && !forceCancel) return;
    state = ActionState::Cancelled;
    for (const SharedAction& child : actions) child->Cancel(forceCancel);
    cancelled.Trigger();
}

void ActionGroup::Update() {
    // A group without children succeeds at its first update.
    if (!UpdateChildren()) Report(ActionState::Success);
}

bool ActionGroup::UpdateChildren() {
    bool isAnyRunning = false;
    for (const SharedAction& child : actions) {
        // The state is read after the update, so a child that ends in this pass no longer counts
        // as running.
        child->Update();
        if (child->State() == ActionState::InProgress) isAnyRunning = true;
    }
    return isAnyRunning;
}

PriotisedActionGroup::PriotisedActionGroup(bool canCancel, int priorityIndex, std::vector<SharedAction> children)
    : ActionGroup(canCancel, std::move(children)) {
    // `at` throws `std::out_of_range` for an index without a child, which includes the default 0
    // on an empty list.
    IAction& leader = *actions.at(priorityIndex);
    leader.Finished().AddListener({this, [this] { EndOnce(ActionState::Success); }});
    leader.Failed().AddListener({this, [this] { EndOnce(ActionState::Failure); }});
    leader.Cancelled().AddListener({this, &ActionGroup::Cancel});
}

void PriotisedActionGroup::Update() {
    if (!UpdateChildren()) EndOnce(ActionState::Success);
}

void PriotisedActionGroup::EndOnce(ActionState end) {
    // The first end wins. If the leader fails as the last running child, its listener reports
    // `Failure` inside `UpdateChildren`, and the `Success` that `Update` then passes here is
    // ignored.
    if (state != ActionState::Success && state != ActionState::Failure) Report(end);
}

void SerialAction::Update() {
    IAction& child = *actions.at(index);
    if (child.State() == ActionState::Idle) {
        child.Start();
    } else {
        child.Update();
    }
}

void SerialAction::AdvanceOrEnd(ActionState end) {
    // With three children, an end at index 0 or 1 moves on; at index 2, 3 < 3 is false and the
    // whole action ends. The next child is left idle for `Update` to start.
    if (index + 1 < std::ssize(actions)) {
        ++index;
    } else {
        Report(end);
    }
}

ActionSequence::ActionSequence(bool canCancel, std::vector<SharedAction> children)
    : SerialAction(canCancel, std::move(children)) {
    for (const SharedAction& child : actions) {
        // A finished child moves the sequence on and a failed one ends it; `ActionSelector` wires
        // these the other way round.
        child->Finished().AddListener({this, &ActionSequence::Next});
        child->Failed().AddListener({this, [this] { Report(ActionState::Failure); }});
        child->Cancelled().AddListener({this, &ActionBase::Cancel});
    }
}

void ActionSequence::Start() {
    index = 0;
    actions.at(0)->Start();
    state = ActionState::InProgress;
}

ActionSelector::ActionSelector(bool canCancel, std::vector<SharedAction> children)
    : SerialAction(canCancel, std::move(children)) {
    for (const SharedAction& child : actions) {
        child->Finished().AddListener({this, &ActionSelector::Sucess});
        child->Failed().AddListener({this, &ActionSelector::Fail});
        child->Cancelled().AddListener({this, &ActionBase::Cancel});
    }
}

void ActionSelector::Start() {
    index = 0;
    // Unlike in `ActionSequence`, the first child is not started here: it stays idle until the
    // first `Update` starts it.
    state = ActionState::InProgress;
}

}  // namespace Pellimore::ActionManagement
