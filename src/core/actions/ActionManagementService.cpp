/*
 * Keeps a queue for each agent and gives every front action one step per update. Listeners
 * attached on enqueueing take an action off its queue when it finishes or fails, then raise the
 * service's own event. Cancelling works differently: the code that cancels also clears the queue.
 */
#include "core/actions/ActionManagementService.h"

#include <stdexcept>

namespace Pellimore::ActionManagement {

void ActionManagementService::Enqueue(Ref<IActionAgent> agent, SharedAction action) {
    // Checked before `QueueOf`, so a refused call leaves no empty queue behind.
    if (!action) throw std::invalid_argument("There is no action to enqueue");
    Queue& queue = QueueOf(agent);
    const IAction* queued = action.get();  // A share in its own listener would keep it alive for ever.
    action->Finished().AddListener({this, [this, &queue, queued] { FinishAction(queue, queued); }});
    action->Failed().AddListener({this, [this, &queue, queued] { FailAction(queue, queued); }});
    queue.actions.push_back(std::move(action));
}

void ActionManagementService::SetAction(Ref<IActionAgent> agent, SharedAction action) {
    std::deque<SharedAction>& actions = QueueOf(agent).actions;
    if (!actions.empty()) {
        // This share keeps the action alive even if a listener empties the queue during `Cancel`.
        // Setting D on A, B, C leaves just D if A can be cancelled, and otherwise A, D.
        const SharedAction front = actions.front();
        if (front->CanCancel()) {
            front->Cancel(false);
            actions.clear();
        } else {
            actions.resize(1);
        }
    }
    Enqueue(agent, std::move(action));
}

int ActionManagementService::Count(Ref<IActionAgent> agent) const {
    for (const Queue& queue : enqueuedActions) {
        if (queue.agent == agent) return static_cast<int>(queue.actions.size());
    }
    return 0;
}

void ActionManagementService::Update() {
    // By index: an action may enqueue work for a new agent.
    for (std::size_t i = 0; i < enqueuedActions.size(); ++i) enqueuedActions[i].Update();
}

ActionManagementService::Queue& ActionManagementService::QueueOf(Ref<IActionAgent> agent) {
    for (Queue& queue : enqueuedActions) {
        if (queue.agent == agent) return queue;
    }
    // Growing a deque at its end leaves references to its elements valid, and the listeners hold
    // such references. A vector would break them.
    return enqueuedActions.emplace_back(Queue{agent, {}});
}

void ActionManagementService::FinishAction(Queue& queue, const IAction* action) {
    // The action is off the queue before the event is raised, so a listener that calls `Count` or
    // `Enqueue` sees the queue without it.
    if (const SharedAction ended = queue.TakeIfFront(action)) finishedAction.Trigger(queue.agent, ended);
}

void ActionManagementService::FailAction(Queue& queue, const IAction* action) {
    if (const SharedAction ended = queue.TakeIfFront(action)) failureAction.Trigger(queue.agent, ended);
}

SharedAction ActionManagementService::Queue::TakeIfFront(const IAction* action) {
    // An action dropped by `SetAction` may still announce an end; this test stops it from removing
    // its successor. The pointer is only compared, not followed.
    if (actions.empty() || actions.front().get() != action) return nullptr;
    SharedAction front = std::move(actions.front());
    actions.pop_front();
    return front;
}

void ActionManagementService::Queue::Update() {
    if (actions.empty()) return;
    const SharedAction front = actions.front();  // It may leave the queue while it runs.
    // Checked before any step, so no work is done for a lost agent. The front is cancelled by
    // force, and those behind it are dropped without a call to `Cancel`.
    if (!agent || !agent->IsValid()) {
        front->Cancel(true);
        actions.clear();
    } else if (front->State() == ActionState::Idle) {
        // Starting uses up this pass; the first update comes in a later one.
        front->Start();
    } else if (front->State() == ActionState::InProgress) {
        front->Update();
    }
}

}  // namespace Pellimore::ActionManagement
