#pragma once

#include <deque>

#include "core/actions/IAction.h"

namespace Pellimore::ActionManagement {

class IActionAgent {
public:
    virtual ~IActionAgent() = default;
    virtual bool IsValid() const = 0;
};

class IActionManagementService : public IUpdatable {
public:
    virtual void Enqueue(Ref<IActionAgent> agent, SharedAction action) = 0;
    /// Drops what is waiting. The front action is cancelled if it can be, and otherwise finishes first.
    virtual void SetAction(Ref<IActionAgent> agent, SharedAction action) = 0;
    virtual int Count(Ref<IActionAgent> agent) const = 0;
    virtual IEventRegister<Ref<IActionAgent>, SharedAction>& FinishedAction() = 0;
    virtual IEventRegister<Ref<IActionAgent>, SharedAction>& FailedAction() = 0;
};

/// Keeps a queue of actions for each agent, and drives the one at its front. A destroyed agent counts as invalid.
class ActionManagementService : public Object, public IActionManagementService {
public:
    void Enqueue(Ref<IActionAgent> agent, SharedAction action) override;
    void SetAction(Ref<IActionAgent> agent, SharedAction action) override;
    int Count(Ref<IActionAgent> agent) const override;
    IEventRegister<Ref<IActionAgent>, SharedAction>& FinishedAction() override { return finishedAction; }
    IEventRegister<Ref<IActionAgent>, SharedAction>& FailedAction() override { return failureAction; }
    void Update() override;

private:
    struct Queue {
        /// Null, and nothing is removed, when another action is at the front.
        SharedAction TakeIfFront(const IAction* action);
        void Update();

        Ref<IActionAgent> agent;
        std::deque<SharedAction> actions;
    };

    Queue& QueueOf(Ref<IActionAgent> agent);
    void FinishAction(Queue& queue, const IAction* action);
    void FailAction(Queue& queue, const IAction* action);

    std::deque<Queue> enqueuedActions;  ///< Only ever appended to, so listeners can point at their queue.
    EventSlot<Ref<IActionAgent>, SharedAction> finishedAction;
    EventSlot<Ref<IActionAgent>, SharedAction> failureAction;
};

}  // namespace Pellimore::ActionManagement
