#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/routines/Waits.h"

namespace Detail {

/// A started routine, with the routines that it is awaiting. It expires when it ends or is stopped; its coroutines
/// are freed later, since they may be on the call stack.
class RunningRoutine final : public Object {
public:
    RunningRoutine(TimedRoutine routine, Ref<const Object> owner);

    void Start();
    /// Runs the next step if what the routine waits for has come.
    void Poll(bool isEndOfFrame);
    void Stop() { Expire(); }

    Ref<const Object> Owner() const { return owner; }
    std::string DebugName() const override;

    void WaitFor(const Wait& awaited);
    /// The coroutine to transfer control to: `next`, unless the routine must not go on.
    std::coroutine_handle<> SwitchTo(TimedRoutine::Coroutine next);

private:
    /// False, and stops the routine, once anything that it runs on is gone.
    bool CanContinue();
    void Step();

    TimedRoutine root;
    TimedRoutine::Coroutine innermost;
    Ref<const Object> owner;
    const Wait* wait = nullptr;  ///< Lives in the innermost coroutine.
    std::int64_t waitFrame = 0;
};

}  // namespace Detail
