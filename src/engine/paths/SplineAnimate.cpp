/*
 * Runs a clock while playing and puts the object at the matching fraction of the container's first
 * spline. Play and Pause leave the clock as it is; only Restart sets it back.
 */
#include "engine/paths/SplineAnimate.h"

void SplineAnimate::Describe(TypeBuilder<SplineAnimate>& type) {
    type.Field("container", &SplineAnimate::container);
    type.Field("duration", &SplineAnimate::duration);
    type.Field("loopMode", &SplineAnimate::loopMode);
    type.Field("isPlaying", &SplineAnimate::isPlaying);
    type.Operation("Play", &SplineAnimate::Play);
    type.Operation("Pause", &SplineAnimate::Pause);
    type.Operation("Restart", &SplineAnimate::Restart);
}

void SplineAnimate::Restart(bool play) {
    elapsed = 0;
    isPlaying = play;
    Place();
}

void SplineAnimate::OnFrame() {
    if (!isPlaying) return;
    elapsed += Time::DeltaTime();
    if (loopMode == LoopMode::Loop && duration > 0) elapsed = Repeat(elapsed, duration);
    // Playing once ends here, but Place still runs for this last frame.
    isPlaying = loopMode == LoopMode::Loop || elapsed < duration;
    Place();
}

void SplineAnimate::Place() {
    if (!container || container->Splines().empty()) return;
    // A duration of zero goes straight to the end instead of dividing by zero.
    const SplinePoint point = container->Evaluate(duration > 0 ? elapsed / duration : 1);
    GetTransform().SetPositionAndRotation(point.position, point.Rotation());
}
