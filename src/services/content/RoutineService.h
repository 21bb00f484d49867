#pragma once

#include "core/Singleton.h"
#include "engine/routines/Routines.h"

namespace Pellimore::Core {

/// Runs routines for code that has no component of its own.
class IRoutineService {
public:
    virtual ~IRoutineService() = default;
    virtual RoutineHandle InitializeRoutine(TimedRoutine routine) = 0;
    virtual void CancelRoutine(const RoutineHandle& routine) = 0;
};

/// On an object of its own that is kept across scenes.
class RoutineService : public Singleton<RoutineService>, public IRoutineService {
public:
    static IRoutineService& Service() { return Instance(); }

    RoutineHandle InitializeRoutine(TimedRoutine routine) override { return StartRoutine(std::move(routine)); }
    void CancelRoutine(const RoutineHandle& routine) override { routine.Stop(); }
};

}  // namespace Pellimore::Core

using Pellimore::Core::IRoutineService;
using Pellimore::Core::RoutineService;
