#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

/// Runs `work`; if it throws, logs that with the name of `context` and goes on. Returns whether it ran through.
template <class Work>
bool Guarded(Ref<const Object> context, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Log::Exception(failure, context.Get());
        return false;
    }
}
