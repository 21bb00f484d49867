/*
 * Passes each log entry to the registered listeners in turn, on the caller's stack. Listeners
 * register themselves on construction and leave a gap on destruction, which the next one fills.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/base/TypeName.h"

namespace {

/// A listener that has gone leaves a null, so that one may go while an entry is being passed round.
std::vector<LogListener*>& Listeners() {
    static auto& listeners = *new std::vector<LogListener*>;
    return listeners;
}

}  // namespace

LogListener::LogListener(std::function<void(const LogEntry&)> receive) : receive(std::move(receive)) {
    auto& listeners = Listeners();
    const auto gap = std::ranges::find(listeners, nullptr);
    (gap == listeners.end() ? listeners.emplace_back() : *gap) = this;
}

LogListener::~LogListener() { *std::ranges::find(Listeners(), this) = nullptr; }

void LogListener::Receive(const LogEntry& entry) {
    // Entries logged from inside `receive` would otherwise recurse without end.
    if (isReceiving) return;
    isReceiving = true;
    try {
        receive(entry);
    } catch (const std::exception& failure) {
        // Still marked as receiving, so this reaches only the other listeners.
        Log::Exception(failure);
    }
    isReceiving = false;
}

void Log::Write(LogKind kind, std::string message, const Object* context) {
    const LogEntry entry{kind, std::move(message), context ? "at " + context->DebugName() : ""};
    // Goes by index and rereads the size, since a listener may add another and so move the vector.
    for (std::size_t i = 0; i < Listeners().size(); ++i) {
        if (LogListener* listener = Listeners()[i]) listener->Receive(entry);
    }
}

void Log::Exception(const std::exception& failure, const Object* context) {
    Write(LogKind::Exception, ShortTypeName(typeid(failure)) + ": " + failure.what(), context);
}
