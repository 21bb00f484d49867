/*
 * Runs an endless routine that alternates a pause with a timed animator action, reading one of its
 * owner's flags and writing the other.
 */
#include "world/animals/AnimatorSteps.h"

#include "engine/routines/Waits.h"

TimedRoutine CallForAttention(Ref<Animator> animator, const bool* busy, bool* acting, AnimatorId action,
                              float actionSeconds, AnimatorId rest) {
    constexpr float Pause = 8;
    // Waiting first keeps the action from firing as soon as the routine starts.
    co_await Seconds(Pause);
    for (;;) {
        if (!*busy) {
            *acting = true;
            animator->SetTrigger(action);
            co_await Seconds(actionSeconds);
            animator->SetTrigger(rest);
            *acting = false;
        }
        // Reached on the busy path too, so each round of the loop suspends.
        co_await Seconds(Pause);
    }
}
