#include "engine/routines/Waits.h"

#include "engine/base/Time.h"
#include "engine/routines/RunningRoutine.h"

namespace {

/// Sixty frames of a sixtieth of a second make a second, although their floats may add up to a little less.
constexpr double Slack = 1e-5;

}  // namespace

bool Wait::IsOver() const {
    switch (kind) {
        case Kind::GameTime: return Time::PreciseNow() + Slack >= deadline;
        case Kind::RealTime: return Time::PreciseRealNow() + Slack >= deadline;
        case Kind::Condition: return condition();
        default: return true;
    }
}

void Wait::await_suspend(TimedRoutine::Coroutine waiting) const { waiting.promise().run->WaitFor(*this); }

Wait NextFrame() { return {Wait::Kind::NextFrame}; }

Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

Wait Seconds(float seconds) { return {Wait::Kind::GameTime, Time::PreciseNow() + seconds}; }

Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::PreciseRealNow() + seconds}; }

Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}
