/*
 * Makes streams out of routines: each subscription starts its own counting coroutine, which ends
 * when its observer turns false or the subscription is disposed of.
 */
#include "engine/routines/FrameStreams.h"

#include "engine/routines/Routines.h"

namespace {

TimedRoutine Tick(Observer<std::int64_t> observer, float seconds) {
    for (std::int64_t count = 0; observer; ++count) {
        co_await Seconds(seconds);
        observer.OnNext(count);
    }
}

}  // namespace

// A wait of zero seconds is over at the next frame's poll.
Observable<std::int64_t> Streams::EveryFrame() { return Interval(0); }

Observable<std::int64_t> Streams::Interval(float seconds) {
    return Observable<std::int64_t>([seconds](const Observer<std::int64_t>& observer) {
        const RoutineHandle ticking = Routines::Get().Start(Tick(observer, seconds));
        observer.subscription.OnDispose([ticking] { ticking.Stop(); });
    });
}
