#pragma once

#include <memory>
#include <vector>

#include "engine/base/Global.h"
#include "engine/routines/RunningRoutine.h"

/// Names a started routine. It is harmless once the routine has ended, which may be before it was handed out.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Ref<Detail::RunningRoutine> routine) : routine(routine) {}

    bool IsRunning() const { return static_cast<bool>(routine); }
    explicit operator bool() const { return IsRunning(); }

    /// A routine that stops itself runs on to its next wait.
    void Stop() const {
        if (routine) routine->Stop();
    }

    /// Waits until the routine has ended or been stopped.
    Wait operator co_await() const {
        return Until([routine = routine] { return !routine; });
    }

private:
    Ref<Detail::RunningRoutine> routine;
};

/// Steps every started routine once a frame, in the order they were started.
class Routines : public Global<Routines> {
public:
    /// Runs the first step at once. The routine ends with `owner`; one without an owner runs on across scenes.
    RoutineHandle Start(TimedRoutine routine, Ref<const Object> owner = nullptr);
    void StopAll(const Object& owner);
    void Clear() { running.clear(); }

    void RunFrame() { Poll(false); }
    void RunEndOfFrame() { Poll(true); }

private:
    void Poll(bool isEndOfFrame);

    std::vector<std::unique_ptr<Detail::RunningRoutine>> running;
    std::vector<std::unique_ptr<Detail::RunningRoutine>> ended;
};
