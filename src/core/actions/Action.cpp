/*
 * Moves an action through its states and raises the slot that matches each end.
 */
#include "core/actions/Action.h"

namespace Pellimore::ActionManagement {

void ActionBase::Cancel(bool forceCancel) {
    if (canCancel || forceCancel) cancelled.Trigger();
}

void ActionBase::Report(ActionState newState) {
    // Stored before the slots fire, so a listener that reads `State()` sees the new value. `Idle`
    // and `InProgress` raise nothing.
    state = newState;
    if (newState == ActionState::Success) finished.Trigger();
    if (newState == ActionState::Failure) failed.Trigger();
    if (newState == ActionState::Cancelled) cancelled.Trigger();
}

void Action::Start() {
    state = ActionState::InProgress;
    start();
}

// The callbacks lead back to this object's virtual methods. They run only from `Start` and
// `Update`, not during construction.
CustomAction::CustomAction(bool canCancel)
    : action({this, &CustomAction::CustomStart}, {this, &CustomAction::CustomUpdate}, canCancel) {}

}  // namespace Pellimore::ActionManagement
