/*
 * Plays its parts by seeking each to the sequence's time less the part's start. Show compares the
 * new time with the last one to choose a direction. Playing back runs in reverse order, so that
 * where parts change the same value, the earliest has the last word.
 */
#include "engine/tween/SequenceMotion.h"

#include "engine/math/Scalar.h"

namespace Detail {

void SequenceMotion::Append(std::unique_ptr<Motion> motion) {
    lastStart = duration;
    Join(std::move(motion));
}

void SequenceMotion::Join(std::unique_ptr<Motion> motion) {
    duration = std::max(duration, float(lastStart + motion->TotalDuration()));
    steps.push_back({lastStart, std::move(motion)});
}

void SequenceMotion::Show(float progress) {
    const double time = progress >= 1 ? Infinity : progress * duration;
    if (time < std::exchange(shownTime, time)) {
        PlayBackTo(time);
    } else {
        PlayTo(time);
    }
}

void SequenceMotion::Rewind() {
    // With -Infinity as the last time shown, the next Show counts as playing forwards.
    shownTime = -Infinity;
    PlayBackTo(shownTime);
}

void SequenceMotion::PlayTo(double time) {
    for (const auto& [start, motion] : steps) {
        if (!IsAlive() || time < start) return;
        if (motion->IsAtEnd()) continue;
        if (motion->Seek(time - start)) motion->Notify(&Callbacks::onComplete);
        if (!motion->IsAlive()) Kill();
    }
}

void SequenceMotion::PlayBackTo(double time) {
    for (auto step = steps.rbegin(); step != steps.rend() && IsAlive(); ++step) {
        Motion& motion = *step->motion;
        // A part that has not begun has changed nothing and needs no undoing.
        if (motion.HasBegun() && time < step->start + motion.TotalDuration()) motion.Seek(time - step->start);
    }
}

}  // namespace Detail
