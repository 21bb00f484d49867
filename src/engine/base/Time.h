#pragma once

#include <cstdint>

/// The frame clock, in seconds. Game time is scaled; real time is not. Both advance only between frames.
class Time {
public:
    static constexpr float PhysicsStep = 0.02f;
    /// A longer frame counts as this much game time, so that a stall does not fling things about.
    static constexpr float LongestFrame = 1 / 3.0f;

    /// Game time since the last frame; during a physics step, the length of the step.
    static float DeltaTime() { return state.isInPhysicsStep ? PhysicsStep : state.delta; }
    static float RealDeltaTime() { return state.realDelta; }
    static float Now() { return static_cast<float>(state.now); }
    static float RealNow() { return static_cast<float>(state.realNow); }
    static double PreciseNow() { return state.now; }
    static double PreciseRealNow() { return state.realNow; }
    static std::int64_t FrameCount() { return state.frame; }

    static float Scale() { return state.scale; }
    /// From the next frame on; 0 pauses.
    static void SetScale(float scale);

private:
    friend class Runtime;

    struct State {
        double now = 0;
        double realNow = 0;
        double unsimulated = 0;  ///< Game time that physics has yet to step through.
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        std::int64_t frame = 0;
        bool isInPhysicsStep = false;
    };

    static void Reset() { state = {}; }
    static void Advance(float realSeconds);
    /// Enters the next physics step of this frame, or leaves the last one and returns false.
    static bool NextPhysicsStep();

    static State state;
};
