/*
 * Supplies, behind an interface, the limits by which touches become gestures and the clock that
 * they are measured against.
 */
#pragma once

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/platform/Screen.h"

namespace Pellimore::Inputs {

/// Seconds and pixels.
class IInputGestureSettings {
public:
    virtual ~IInputGestureSettings() = default;

    virtual float TapTimeThreshold() const = 0;
    virtual float HoldTimeThreshold() const = 0;
    virtual float LongHoldTimeThreshold() const = 0;
    virtual float DragBeginThreshold() const = 0;
    virtual float ScreenHeight() const = 0;
    virtual float ScreenWidth() const = 0;
    virtual float CurrentTime() const = 0;
};

class InputGestureSettings : public IInputGestureSettings {
public:
    float TapTimeThreshold() const override { return 0.25f; }
    float HoldTimeThreshold() const override { return 1; }
    float LongHoldTimeThreshold() const override { return 2; }
    // Taking the shorter side makes the limit the same in portrait and landscape: 54 pixels on a
    // 1080 by 1920 screen.
    float DragBeginThreshold() const override { return 0.05f * std::min(ScreenWidth(), ScreenHeight()); }
    float ScreenHeight() const override { return Screen::Size().y; }
    float ScreenWidth() const override { return Screen::Size().x; }
    // InputService stamps startTime from this same clock; with a different one the hold time would
    // mean nothing.
    float CurrentTime() const override { return Time::RealNow(); }
};

}  // namespace Pellimore::Inputs
