/*
 * Turns time into a loop and a fraction of it, eases the fraction and hands it to the subclass
 * through Show. Advance keeps the clock, while Seek can show any moment. Seek only reports arrival
 * at the end, and Advance and Complete act on it, so a sequence can seek its parts to their ends
 * and still play them back.
 */
#include "engine/tween/Motion.h"

#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/math/Scalar.h"

namespace Detail {
namespace {

/// Frame times that should add up to a duration fall short of it by rounding.
constexpr double TimeTolerance = 1e-6;

}  // namespace

void Motion::Advance(float seconds) {
    elapsed += seconds;
    if (Seek(elapsed)) Finish();
}

bool Motion::Seek(double time) {
    if (!target.IsAlive()) Kill();
    // The delay counts only until the motion has begun; seeking back into it later shows the
    // start.
    if (!IsAlive() || (time < delay && !hasBegun)) return false;
    if (!std::exchange(hasBegun, true)) Begin();

    const bool wasAtEnd = std::exchange(isAtEnd, time + TimeTolerance >= TotalDuration());
    // The end is the last loop at 1, not the loop after it at 0. A zero duration is at its end
    // once the delay is over, so the division below is not reached with it.
    if (isAtEnd) {
        ShowLoop(std::max(loops - 1, 0), 1);
    } else {
        const double played = time > delay ? (time - delay) / duration : 0;
        ShowLoop(int(played), float(played - int(played)));
    }
    if (callbacks) NotifyUpdate();
    return isAtEnd && !wasAtEnd && IsAlive();
}

void Motion::Complete() {
    if (loops >= 0 && (Seek(Infinity) || isAtEnd)) Finish();
    Kill();
}

void Motion::Kill() {
    if (!IsAlive()) return;
    // Comes before the callback, so that a Kill from within it returns at once.
    Expire();
    Notify(&Callbacks::onKill);
}

double Motion::TotalDuration() const {
    return loops < 0 && duration > 0 ? Infinity : delay + double(duration) * std::max(loops, 1);
}

Motion::Callbacks& Motion::GetCallbacks() {
    if (!callbacks) callbacks = std::make_unique<Callbacks>();
    return *callbacks;
}

void Motion::Notify(Action<> Callbacks::* callback) {
    if (callbacks) Guarded(nullptr, *callbacks.*callback);
}

void Motion::ShowLoop(int loop, float fraction) {
    const auto runsBackwards = [this](int index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
    if (loop > shownLoop) {
        Show(runsBackwards(shownLoop) ? 0 : 1);  // A sequence must not skip its last steps.
        if (loopType == LoopType::Restart || runsBackwards(shownLoop)) Rewind();
    }
    shownLoop = loop;
    Show(ease(runsBackwards(loop) ? 1 - fraction : fraction));
}

void Motion::NotifyUpdate() {
    for (std::size_t i = 0; i < callbacks->onUpdate.size() && IsAlive(); ++i) {
        Guarded(nullptr, callbacks->onUpdate[i]);
    }
}

void Motion::Finish() {
    if (!IsAlive()) return;
    Expire();  // First, so that the callback finds the target at rest.
    Notify(&Callbacks::onComplete);
    Notify(&Callbacks::onKill);
}

}  // namespace Detail
