/*
 * Drives a started coroutine and those it awaits. `innermost` is the one to resume, and `wait` is
 * what it last paused on. Start() runs to the first wait, Poll() resumes once that is over, and
 * SwitchTo() moves `innermost` as awaited routines begin and end.
 */
#include "engine/routines/RunningRoutine.h"

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"

namespace Detail {
namespace {

// An unset handle means there never was an object, which must not stop the routine.
bool IsGone(Handle handle) { return handle.IsSet() && !handle.IsAlive(); }

}  // namespace

RunningRoutine::RunningRoutine(TimedRoutine routine, Ref<const Object> owner)
    : root(std::move(routine)), innermost(root.coroutine), owner(owner) {}

void RunningRoutine::Start() {
    if (root.await_ready()) return Stop();
    innermost.promise().run = this;
    if (CanContinue() && !Guarded(owner, [this] { Step(); })) Stop();
}

void RunningRoutine::Poll(bool isEndOfFrame) {
    if (!CanContinue() || isEndOfFrame != (wait->kind == Wait::Kind::EndOfFrame)) return;
    // A wait begun in this frame cannot end in it, so a new routine is not stepped twice in one
    // frame.
    if (!isEndOfFrame && waitFrame == Time::FrameCount()) return;
    const bool survived = Guarded(owner, [this] {
        // IsOver() may call a condition that stops the routine or destroys its owner, hence the
        // second check.
        if (wait->IsOver() && CanContinue()) Step();
    });
    if (!survived) Stop();
}

void RunningRoutine::Step() {
    innermost.resume();
    if (!root.coroutine.done()) return;
    Stop();
    // Rethrows the root's stored failure into the Guarded call around this step, after the routine
    // has expired.
    root.await_resume();
}

bool RunningRoutine::CanContinue() {
    if (!IsAlive()) return false;
    if (IsGone(owner.GetHandle())) Stop();
    for (auto each = innermost; each; each = each.promise().caller) {
        if (IsGone(each.promise().subject)) Stop();
    }
    return IsAlive();
}

void RunningRoutine::WaitFor(const Wait& awaited) {
    wait = &awaited;
    waitFrame = Time::FrameCount();
}

std::coroutine_handle<> RunningRoutine::SwitchTo(TimedRoutine::Coroutine next) {
    innermost = next;
    // Checked after `innermost` is set, so that the walk along the callers includes `next`.
    if (CanContinue()) return next;
    return std::noop_coroutine();
}

std::string RunningRoutine::DebugName() const { return owner ? "a routine of " + owner->DebugName() : "a routine"; }

}  // namespace Detail
