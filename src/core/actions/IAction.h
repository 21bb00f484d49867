#pragma once

#include <memory>

#include "core/EventSlot.h"
#include "core/runtime/ServiceUpdater.h"

namespace Pellimore::ActionManagement {

enum class ActionState { Idle, InProgress, Success, Failure, Cancelled };

/// Work that takes several frames: started once, then updated until it announces its end.
class IAction : public IUpdatable {
public:
    virtual ActionState State() const = 0;
    virtual bool CanCancel() const = 0;
    virtual IEventRegister<>& Finished() = 0;
    virtual IEventRegister<>& Failed() = 0;
    /// Raised without its argument, so only parameterless listeners hear it.
    virtual IEventRegister<bool>& Cancelled() = 0;
    virtual void Start() = 0;
    virtual void Cancel(bool forceCancel) = 0;
};

/// Composites and queues keep their actions alive.
using SharedAction = std::shared_ptr<IAction>;

}  // namespace Pellimore::ActionManagement
