/*
 * Links an awaited routine to its caller and passes control through the shared run, down when the
 * await begins and back up when it ends.
 */
#include "engine/routines/TimedRoutine.h"

#include "engine/routines/RunningRoutine.h"

std::coroutine_handle<> TimedRoutine::promise_type::Return::await_suspend(Coroutine finished) noexcept {
    const promise_type& promise = finished.promise();
    // The root has no caller, so control returns to whoever resumed the run.
    return promise.caller ? promise.run->SwitchTo(promise.caller) : std::noop_coroutine();
}

std::coroutine_handle<> TimedRoutine::await_suspend(Coroutine caller) {
    promise_type& promise = coroutine.promise();
    // Both links must be set before SwitchTo, whose check follows the callers upwards.
    promise.caller = caller;
    promise.run = caller.promise().run;
    return promise.run->SwitchTo(coroutine);
}

void TimedRoutine::await_resume() const {
    if (coroutine && coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
}
