#pragma once

#include "engine/reflect/TypeBuilder.h"

/// Pauses, slows and speeds up the game's clock for developers.
class DebugTimeScaleUtility {
public:
    enum class PlaybackMode { Paused, Default, SlowMo, FastForward };

    static void Describe(TypeBuilder<DebugTimeScaleUtility>& type);

    static void Pause();
    static void DefaultSpeed();
    static void SlowMo();
    static void FastForward();

    static float SlowMoSpeed() { return slowMoSpeed; }
    /// Takes effect at once while slowed.
    static void SetSlowMoSpeed(float speed);
    static float FastForwardSpeed() { return fastForwardSpeed; }
    static void SetFastForwardSpeed(float speed);
    /// The engine's; setting it keeps the mode.
    static float TimeScale();
    static void SetTimeScale(float scale);

    static inline PlaybackMode playbackMode = PlaybackMode::Default;

private:
    static inline float slowMoSpeed = 0.1f;
    static inline float fastForwardSpeed = 3;
};
