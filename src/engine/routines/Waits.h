#pragma once

#include <functional>

#include "engine/routines/TimedRoutine.h"

/// What a routine waits for. Made by the functions below, and awaited.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

    bool IsOver() const;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(TimedRoutine::Coroutine waiting) const;
    void await_resume() const {}

    Kind kind = Kind::NextFrame;
    double deadline = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Until the first later frame at which that much game time has passed.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks at once, and then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
