/*
 * Switches the engine's clock between four modes and describes the controls for the debug window.
 * The mode records the last choice, while the scale itself lives in Time. The two stored speeds
 * reach the clock when their mode is entered, or at once if it is already active.
 */
#include "devtools/members/DebugTimeScaleUtility.h"

#include "core/DebugAttributes.h"
#include "engine/base/StaticReset.h"
#include "engine/base/Time.h"

namespace {

// The mode is reset first. With it at Default, the two setters only store their speeds and leave
// the engine's scale alone.
const StaticReset reset([] {
    DebugTimeScaleUtility::playbackMode = DebugTimeScaleUtility::PlaybackMode::Default;
    DebugTimeScaleUtility::SetSlowMoSpeed(0.1f);
    DebugTimeScaleUtility::SetFastForwardSpeed(3);
});

using Self = DebugTimeScaleUtility;

}  // namespace

void DebugTimeScaleUtility::Describe(TypeBuilder<DebugTimeScaleUtility>& type) {
    type.Field("playbackMode", &Self::playbackMode).With(ShowInDebugWindowAttribute(), ShowAsStringAttribute());
    type.Operation("DefaultSpeed", &Self::DefaultSpeed)
        .With(ShowInDebugWindowAttribute(), CustomNameAttribute("Play (default speed)"));
    type.Operation("Pause", &Self::Pause).With(ShowInDebugWindowAttribute());
    type.Operation("SlowMo", &Self::SlowMo).With(ShowInDebugWindowAttribute());
    type.Operation("FastForward", &Self::FastForward).With(ShowInDebugWindowAttribute());
    // Bound to the setter and not to the stored float, so a change made through the property is
    // felt at once in slow motion.
    type.Property("SlowMoSpeed", &Self::SlowMoSpeed, &Self::SetSlowMoSpeed)
        .With(ShowInDebugWindowAttribute(), SliderAttribute(0.1f, 1));
    type.Property("FastForwardSpeed", &Self::FastForwardSpeed, &Self::SetFastForwardSpeed)
        .With(ShowInDebugWindowAttribute(), SliderAttribute(1, 20));
    type.Property("TimeScale", &Self::TimeScale, &Self::SetTimeScale)
        .With(ShowInDebugWindowAttribute(), UpdateEveryAttribute(0.1f));
}

void DebugTimeScaleUtility::Pause() {
    playbackMode = PlaybackMode::Paused;
    Time::SetScale(0);
}

void DebugTimeScaleUtility::DefaultSpeed() {
    playbackMode = PlaybackMode::Default;
    Time::SetScale(1);
}

void DebugTimeScaleUtility::SlowMo() {
    playbackMode = PlaybackMode::SlowMo;
    Time::SetScale(slowMoSpeed);
}

void DebugTimeScaleUtility::FastForward() {
    playbackMode = PlaybackMode::FastForward;
    Time::SetScale(fastForwardSpeed);
}

// With the mode at Default, a speed of 0.5 is only stored, and the next SlowMo() applies it. The
// range of 0.1 to 1 belongs to the slider; the setter takes the number as it comes.
void DebugTimeScaleUtility::SetSlowMoSpeed(float speed) {
    slowMoSpeed = speed;
    if (playbackMode == PlaybackMode::SlowMo) Time::SetScale(speed);
}

void DebugTimeScaleUtility::SetFastForwardSpeed(float speed) {
    fastForwardSpeed = speed;
    if (playbackMode == PlaybackMode::FastForward) Time::SetScale(speed);
}

float DebugTimeScaleUtility::TimeScale() { return Time::Scale(); }
void DebugTimeScaleUtility::SetTimeScale(float scale) { Time::SetScale(scale); }
