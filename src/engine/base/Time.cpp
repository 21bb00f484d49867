/*
 * Keeps real and scaled time, and deals out the scaled time in fixed physics steps.
 */
#include "engine/base/Time.h"

#include <algorithm>

Time::State Time::state;

void Time::SetScale(float scale) {
    constexpr float Fastest = 100;
    // Negative and NaN scales fail the comparison and pause the game.
    state.scale = scale > 0 ? std::min(scale, Fastest) : 0;
}

void Time::Advance(float realSeconds) {
    ++state.frame;
    state.realDelta = realSeconds;
    state.realNow += realSeconds;
    // Capped before scaling: a frame of 2 s at scale 0.5 adds 1/6 s.
    state.delta = std::min(realSeconds, LongestFrame) * state.scale;
    state.now += state.delta;
    state.unsimulated += state.delta;
}

bool Time::NextPhysicsStep() {
    // The remainder carries over: 0.05 s gives two steps and leaves 0.01 s for later frames.
    state.isInPhysicsStep = state.unsimulated >= PhysicsStep;
    if (state.isInPhysicsStep) state.unsimulated -= PhysicsStep;
    return state.isInPhysicsStep;
}
