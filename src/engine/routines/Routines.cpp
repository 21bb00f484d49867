#include "engine/routines/Routines.h"

RoutineHandle Routines::Start(TimedRoutine routine, Ref<const Object> owner) {
    auto& started = *running.emplace_back(std::make_unique<Detail::RunningRoutine>(std::move(routine), owner));
    started.Start();
    return RoutineHandle(started);
}

void Routines::StopAll(const Object& owner) {
    for (const auto& routine : running) {
        if (routine->Owner() == &owner) routine->Stop();
    }
}

void Routines::Poll(bool isEndOfFrame) {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) running[i]->Poll(isEndOfFrame);

    // Freed apart from the list, because a routine's locals may start or stop others as they go.
    for (auto& routine : running) {
        if (!routine->IsAlive()) ended.push_back(std::move(routine));
    }
    if (!ended.empty()) std::erase(running, nullptr);
    ended.clear();
}
